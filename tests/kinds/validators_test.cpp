#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

json wheels(int count, int faces) {
    json made = json::array();
    for (int i = 1; i <= count; ++i) made.push_back(picture(numbered("b", i), 0, 0, faces));
    return made;
}

json lock(const json& changes = json::object(), json extra = json::array({picture("oyster6")})) {
    json children = wheels(4, 10);
    for (const json& child : extra) children.push_back(child);
    const json params = {{"answer", {5, 2, 8, 10}},
                         {"press", "stepping"},
                         {"gate", json::array({json{{"flag", "code_4179"}}})},
                         {"solved", "code_4179Hitted"},
                         {"end", 17},
                         {"input_on", 16},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "oyster6"}}}};
    return instanceOf("WheelLock", "lock", children, overlay(params, changes));
}

json door(const json& changes = json::object()) {
    const json params = {{"door", "door1"},
                         {"end", 10},
                         {"input_on", 9},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "oyster3"}}}};
    return instanceOf("TapDoor", "door", json::array({picture("oyster3")}),
                      overlay(params, changes));
}

json target(const json& changes = json::object()) {
    const json params = {{"done", "axeHitted"},
                         {"end", 26},
                         {"input_on", 25},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "oyster9"}}}};
    return instanceOf("DropTarget", "board", json::array({picture("oyster9")}),
                      overlay(params, changes));
}

json board(const json& changes = json::object()) {
    json children = json::array();
    for (int k = 1; k <= 5; ++k) children.push_back(picture(numbered("bfly", k)));
    children.push_back(picture("key"));
    const json params = {{"stem", "bfly"},
                         {"count", 5},
                         {"display", "hide"},
                         {"complete", "end"},
                         {"end", 24},
                         {"input_on", 23},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "key"}}}};
    return instanceOf("CollectionBoard", "board", children, overlay(params, changes));
}

json holder(const json& changes = json::object()) {
    return instanceOf("ItemHolder", "holder", json::array({picture("oyster2")}),
                      overlay({{"item", "oyster2"}}, changes));
}

struct BadCase {
    const char* name;
    json instance;
    const char* path;
    const char* says;
};

class KindValidator : public KindTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(KindValidator, RefusesTheFaultAtItsPath) {
    const std::vector<runtime::KindProblem> found = problems(GetParam().instance);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, GetParam().path);
    EXPECT_THAT(found[0].message, HasSubstr(GetParam().says));
}

const json kTwoWheelRoomLock = {
    {"end_action", {{"do", "unlock_room"}, {"tab", 2}, {"room", "p2"}, {"reached", "p2Reached"}}}};

INSTANTIATE_TEST_SUITE_P(
    Faults, KindValidator,
    ::testing::Values(
        BadCase{"AnswerPastTheFaces", lock({{"answer", {5, 2, 11, 10}}}), "answer[2]",
                "wheel b3 has faces 1 to 10"},
        BadCase{"AnswerForAMissingWheel", lock({{"answer", {5, 2, 8, 10, 1}}}), "answer[4]",
                "no child \"b5\""},
        BadCase{"EmptyAnswer", lock({{"answer", json::array()}}), "answer", "1 to 24 wheels"},
        BadCase{"InputOnNotBeforeTheEnd", lock({{"input_on", 15}}), "input_on",
                "the frame before the end frame, 16"},
        BadCase{"TwoFrameLockSwitchingInput", lock({{"end", 2}, {"input_on", 1}}), "input_on",
                "switches no input"},
        BadCase{"UnknownPressForm", lock({{"press", "spinning"}}), "press", "stepping, guarded"},
        BadCase{"GateCounterWithoutItsCount",
                lock({{"gate", json::array({json{{"counter", "hittedNum2"}}})}}),
                "gate[0].at_least", "missing field"},
        BadCase{"WinFrameAfterTheEnd", lock({{"win_frame", 18}}), "win_frame", "2 to 17"},
        BadCase{"RewardThatIsNoChild",
                lock({{"end_action", {{"do", "add_list_fun"}, {"item", "oyster9"}}}}),
                "end_action.item", "no child \"oyster9\""},
        BadCase{"RoomUnlockWithoutItsLink", lock(kTwoWheelRoomLock), "end_action",
                "no child \"mc\""},
        BadCase{"UnknownLockField", lock({{"colour", "red"}}), "colour", "unknown field"},
        BadCase{"NoDoorName", door({{"door", "gate1"}}), "door", "door name"},
        BadCase{"DoorLeavingInputOff", door({{"input_on", "never"}}), "input_on",
                "the frame before the end frame"},
        BadCase{"DoorEndingInNothing", door({{"end_action", {{"do", "nothing"}}}}), "end_action.do",
                "add_list_fun, set, link"},
        BadCase{"TapChildThatIsNoChild", door({{"tap", "mc"}}), "tap", "no child \"mc\""},
        BadCase{"TargetWithoutDoneFlag", target({{"done", nullptr}}), "done", "missing field"},
        BadCase{"TargetUnlockingARoom", target(kTwoWheelRoomLock), "end_action.do",
                "unknown end action \"unlock_room\""},
        BadCase{"TargetWinFramePastItsEnd", target({{"win_frame", 30}}), "win_frame", "2 to 26"},
        BadCase{"BoardOfTooManyPieces", board({{"count", 13}}), "count", "2 to 12 pieces"},
        BadCase{"BoardMissingAPiece", board({{"count", 6}}), "stem", "no child \"bfly6\""},
        BadCase{"PlayedPiecesWithoutFrames", board({{"display", "play"}}), "stem",
                "needs frames of its own animation"},
        BadCase{"FlagBoardWithAReveal",
                board({{"complete", "set_flag"},
                       {"flag", "code_3710"},
                       {"end_action", nullptr},
                       {"input_on", nullptr}}),
                "end", "unknown field"},
        BadCase{"UnknownDisplayForm", board({{"display", "stack"}}), "display",
                "hide, play, slots"},
        BadCase{"HeldItemThatIsNoChild", holder({{"item", "oyster1"}}), "item",
                "no child \"oyster1\""},
        BadCase{"ShadowThatIsNoChild", holder({{"shadow", "shad"}}), "shadow", "no child \"shad\""},
        BadCase{"PartWithParams", instanceOf("HandCursorPart", "part", json::array(), {{"x", 1}}),
                "x", "unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// References as "<group> <name> @<path>", in the order the kind lists them.
std::vector<std::string> describe(const runtime::KindReferences& refs) {
    std::vector<std::string> lines;
    const auto add = [&lines](const char* group, const std::vector<runtime::KindReference>& list) {
        for (const runtime::KindReference& ref : list)
            lines.push_back(std::string(group) + " " + ref.name + " @" + ref.path);
    };
    add("flag", refs.flags);
    add("door", refs.doors);
    add("counter", refs.counters);
    add("label", refs.labels);
    add("offered", refs.offered);
    add("usedUp", refs.usedUp);
    return lines;
}

class KindReferencesTest : public KindTest {};

TEST_F(KindReferencesTest, LockNamesItsGateSolvedFlagUsedUpItemAndReward) {
    const json instance =
        lock({{"gate", json::array({json{{"flag", "code_50"}},
                                    json{{"counter", "hittedNum2"}, {"at_least", 2}}})},
              {"uses_up", "chart"}});
    EXPECT_THAT(describe(references(instance)),
                ElementsAre("flag code_50 @gate[0].flag", "flag code_4179Hitted @solved",
                            "counter hittedNum2 @gate[1].counter",
                            "offered oyster6 @end_action.item", "usedUp chart @uses_up"));
}

TEST_F(KindReferencesTest, RoomLockNamesTheRoomAndTheFlagThatSaysItWasShown) {
    const json instance = lock(kTwoWheelRoomLock, json::array({picture("mc")}));
    EXPECT_THAT(describe(references(instance)),
                ElementsAre("flag code_4179 @gate[0].flag", "flag code_4179Hitted @solved",
                            "flag p2Reached @end_action.reached", "label p2 @end_action.room"));
}

TEST_F(KindReferencesTest, DoorNamesItselfAndItsLinkedView) {
    json linked = door({{"end_action", {{"do", "link"}, {"view", "p14"}}}});
    linked["children"] = json::array({picture("mc")});
    EXPECT_THAT(describe(references(linked)),
                ElementsAre("door door1 @door", "label p14 @end_action.view"));
}

TEST_F(KindReferencesTest, BoardNamesThePiecesHitFlagsUnlessItsSlotsReadThem) {
    EXPECT_THAT(describe(references(board())),
                ElementsAre("flag bfly1Hitted @stem", "flag bfly2Hitted @stem",
                            "flag bfly3Hitted @stem", "flag bfly4Hitted @stem",
                            "flag bfly5Hitted @stem", "offered key @end_action.item"));
    const json slots = board({{"display", "slots"}, {"counter", "hittedNum3"}});
    EXPECT_THAT(describe(references(slots)),
                ElementsAre("counter hittedNum3 @counter", "offered key @end_action.item"));
}

TEST_F(KindReferencesTest, HolderOffersItsItem) {
    EXPECT_THAT(problems(holder()), IsEmpty());
    EXPECT_THAT(describe(references(holder())), ElementsAre("offered oyster2 @item"));
}

}  // namespace
}  // namespace kinds::testing
