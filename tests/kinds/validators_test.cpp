/*
 * Checks what the kinds report about an instance as plain data: its faults and the names it refers
 * to. Builders make sound instances and lay the caller's changes over the params, so a row or test
 * states just its difference. The fault suite sends broken instances through both problems and
 * inspected and expects the same single problem. The reference tests turn the names found in sound
 * instances into text lines and compare them in order, and a last one holds the two ways of
 * reading against each other.
 */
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
    // Wheels are numbered from 1 while answers are indexed from 0, so answer[2] belongs to b3. The
    // last argument gives the wheel its number of faces.
    for (int i = 1; i <= count; ++i) made.push_back(picture(numbered("b", i), 0, 0, faces));
    return made;
}

json lock(const json& changes = json::object(), json extra = json::array({picture("oyster6")})) {
    json children = wheels(4, 10);
    // Extras follow the wheels. The default is the reward's child; a caller that replaces it must
    // also supply whatever child its own end action needs, such as mc for a room unlock.
    for (const json& child : extra) children.push_back(child);
    // Sound as it stands: four answers for the four wheels b1 to b4, each from 1 to 10, and
    // input_on on 16, the frame before end 17.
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
    // input_on has to be the frame before the end, so a row that moves end must move input_on too,
    // or it would carry a second fault.
    const json params = {{"door", "door1"},
                         {"end", 10},
                         {"input_on", 9},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "oyster3"}}}};
    return instanceOf("TapDoor", "door", json::array({picture("oyster3")}),
                      overlay(params, changes));
}

json target(const json& changes = json::object()) {
    // With end on 26 a win_frame may run from 2 to 26, which is why the faulty row uses 30.
    const json params = {{"done", "axeHitted"},
                         {"end", 26},
                         {"input_on", 25},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "oyster9"}}}};
    return instanceOf("DropTarget", "board", json::array({picture("oyster9")}),
                      overlay(params, changes));
}

json board(const json& changes = json::object()) {
    json children = json::array();
    // Places bfly1 to bfly5 to match the count. Raising count to 6 alone therefore leaves bfly6
    // missing, and the pieces have no frames of their own for the display form "play".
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

json viewLink(const json& changes = json::object(), json children = json::array({picture("mc")})) {
    // The kind needs a child named mc though no param mentions it; a caller passes its own
    // children to leave it out.
    return instanceOf("ViewLink", "link", std::move(children), overlay({{"view", "p13"}}, changes));
}

json holder(const json& changes = json::object()) {
    return instanceOf("ItemHolder", "holder", json::array({picture("oyster2")}),
                      overlay({{"item", "oyster2"}}, changes));
}

json oneShot(const json& changes = json::object()) {
    // An animation with no end action: the kind refuses one, even one that does nothing.
    return instanceOf("OneShotAnimation", "anim", json::array(),
                      overlay({{"done", "bulbEnd"}, {"end", 47}}, changes));
}

json clueDisplay(const json& changes = json::object()) {
    // Three faces for three wheels of ten: a fourth entry would ask for b4, and an 11 would pass
    // the last face of its wheel.
    return instanceOf("ClueDisplay", "clue", wheels(3, 10),
                      overlay({{"faces", {1, 3, 2}}}, changes));
}

json doorGroup(const json& changes = json::object()) {
    // door2 and door3 get as many frames as their members' end values, 15 and 13. The group's own
    // end, 9, is separate from them.
    json children =
        json::array({picture("door2", 0, 0, 15), picture("door3", 0, 0, 13), picture("fruit5")});
    json members = json::array({json{{"door", "door2"}, {"end", 15}, {"input_on", 14}},
                                json{{"door", "door3"}, {"end", 13}, {"input_on", 12}}});
    const json params = {{"flag", "doorhit"},
                         {"members", members},
                         {"end", 9},
                         {"input_on", 8},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "fruit5"}}}};
    return instanceOf("DoorGroup", "doors", children, overlay(params, changes));
}

json tapReveal(const json& changes = json::object()) {
    // Starts on frame 2 and stops at the end, so frames past 7 are refused unless start is changed
    // to play_on.
    const json params = {{"tap", "trmp"},
                         {"event", "press"},
                         {"flag", "bclick"},
                         {"arming", "while_clear"},
                         {"after_tap", "remove"},
                         {"start", "frame_2"},
                         {"end", 7},
                         {"input_on", 6},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "fruit2"}}}};
    return instanceOf("TapReveal", "reveal", json::array({picture("trmp"), picture("fruit2")}),
                      overlay(params, changes));
}

json keyBox(const json& changes = json::object()) {
    // The keyhole is the child a1, with 7 frames to match the keyhole's end. It can't double as
    // the reward.
    json hole = picture("a1", 0, 0, 7);
    const json params = {{"keyhole", {{"done", "key1Hitted"}, {"end", 7}, {"input_on", 6}}},
                         {"reward", "shape4"}};
    return instanceOf("KeyBox", "anim1", json::array({hole, picture("shape4")}),
                      overlay(params, changes));
}

// References as "<group> <name> @<path>", in the order the kind lists them.
std::vector<std::string> describe(const runtime::KindReferences& refs) {
    std::vector<std::string> lines;
    // Writes one group at a time, so lines are ordered by group first and by the kind's own order
    // within it. A counter in the gate thus comes after a solved flag that the params name later.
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

struct BadCase {
    const char* name;
    json instance;
    const char* path;
    const char* says;
};

class KindValidator : public KindTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(KindValidator, RefusesTheFaultAtItsPath) {
    const std::vector<runtime::KindProblem> found = problems(GetParam().instance);
    // The ASSERT guards found[0] below, and the count of one shows that a fault isn't reported
    // twice under different paths.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, GetParam().path);
    EXPECT_THAT(found[0].message, HasSubstr(GetParam().says));

    // inspected reads faults and references in one go, so it must agree with problems word for
    // word.
    const runtime::KindFindings findings = inspected(GetParam().instance);
    ASSERT_EQ(findings.problems.size(), 1u);
    EXPECT_EQ(findings.problems[0].path, found[0].path);
    EXPECT_EQ(findings.problems[0].message, found[0].message);
    // A faulty instance yields no references at all, not even those of its sound fields.
    EXPECT_TRUE(describe(findings.references).empty());
}

// The lock accepts this end action if it has a child mc; a drop target doesn't know it at all. Two
// fault rows reuse it, and so does the room reference test.
const json kTwoWheelRoomLock = {
    {"end_action", {{"do", "unlock_room"}, {"tab", 2}, {"room", "p2"}, {"reached", "p2Reached"}}}};

// Worked rows: an 11 in answer[2] falls on b3, whose faces end at 10; an end of 17 asks for
// input_on 16, so 15 is refused; a lock of two frames switches no input, so even 1, the frame
// before its end, is refused. Null stands for a field taken away: FlagBoardWithAReveal nulls
// end_action and input_on, which leaves end as the one field that a board completing by flag
// doesn't know. MemberTwice is reported at the second entry, members[1], as the first is sound by
// itself.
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
        BadCase{"LinkWithoutItsView", viewLink({{"view", nullptr}}), "view", "missing field"},
        BadCase{"LinkToANumber", viewLink({{"view", 13}}), "view", "string"},
        BadCase{"LinkWithoutItsTapChild", viewLink({}, json::array({picture("door")})), "",
                "no child \"mc\""},
        BadCase{"UnknownLinkField", viewLink({{"sound", "click"}}), "sound", "unknown field"},
        BadCase{"OneShotWithoutDoneFlag", oneShot({{"done", nullptr}}), "done", "missing field"},
        BadCase{"OneShotOfOneFrame", oneShot({{"end", 1}}), "end", "at least 2"},
        BadCase{"OneShotWithAReward", oneShot({{"end_action", {{"do", "nothing"}}}}), "end_action",
                "unknown field"},
        BadCase{"ClueFacePastItsWheel", clueDisplay({{"faces", {1, 3, 11}}}), "faces[2]",
                "wheel b3 has faces 1 to 10"},
        BadCase{"ClueForAMissingWheel", clueDisplay({{"faces", {1, 3, 2, 4}}}), "faces[3]",
                "no child \"b4\""},
        BadCase{"ClueWithoutFaces", clueDisplay({{"faces", json::array()}}), "faces",
                "1 to 24 wheels"},
        BadCase{"GroupWithoutMembers", doorGroup({{"members", json::array()}}), "members",
                "1 to 12 member doors"},
        BadCase{"MemberThatIsNoChild",
                doorGroup({{"members", json::array({json{
                                           {"door", "door4"}, {"end", 14}, {"input_on", 13}}})}}),
                "members[0].door", "no child \"door4\""},
        BadCase{
            "MemberTwice",
            doorGroup({{"members",
                        json::array({json{{"door", "door2"}, {"end", 15}, {"input_on", 14}},
                                     json{{"door", "door2"}, {"end", 15}, {"input_on", 14}}})}}),
            "members[1].door", "twice"},
        BadCase{"MemberOpeningBeforeItsTapFrame",
                doorGroup({{"members",
                            json::array({json{{"door", "door2"}, {"end", 3}, {"input_on", 2}}})}}),
                "members[0].end", "at least 4"},
        BadCase{"MemberNotADoorName",
                doorGroup({{"members", json::array({json{
                                           {"door", "fruit5"}, {"end", 15}, {"input_on", 14}}})}}),
                "members[0].door", "door name"},
        BadCase{"GroupRewardThatIsAMember",
                doorGroup({{"end_action", {{"do", "add_list_fun"}, {"item", "door2"}}}}),
                "end_action.item", "cannot be the reward"},
        BadCase{"RevealUnknownEvent", tapReveal({{"event", "hover"}}), "event", "(press, click)"},
        BadCase{"RevealTapThatIsNoChild", tapReveal({{"tap", "mc"}}), "tap", "no child \"mc\""},
        BadCase{"RevealFramesPastTheEndWithoutPlayingOn", tapReveal({{"frames", 9}}), "frames",
                "plays on"},
        BadCase{"RevealFramesBeforeTheEnd", tapReveal({{"start", "play_on"}, {"frames", 5}}),
                "frames", "at least 7"},
        BadCase{"RevealSettingAFlagAtItsEnd",
                tapReveal({{"end_action", {{"do", "set"}, {"flag", "x"}}}}), "end_action.do",
                "add_list_fun, nothing"},
        BadCase{"RevealInputOnOfAnotherFrame", tapReveal({{"input_on", 4}}), "input_on",
                "the frame before the end frame, 6"},
        BadCase{"KeyBoxRewardThatIsNoChild", keyBox({{"reward", "book"}}), "reward",
                "no child \"book\""},
        BadCase{"KeyBoxRewardThatIsTheKeyhole", keyBox({{"reward", "a1"}}), "reward",
                "cannot be the reward"},
        BadCase{"KeyholeInputOnOfAnotherFrame",
                keyBox({{"keyhole", {{"done", "key1Hitted"}, {"end", 7}, {"input_on", 5}}}}),
                "keyhole.input_on", "the frame before the end frame, 6"},
        BadCase{"BoxOpeningTooShort",
                keyBox({{"opening", {{"done", "key3HittedEnd"}, {"end", 3}, {"input_on", 2}}}}),
                "opening.end", "at least 4"},
        BadCase{"SlotWithoutItsFlag", instanceOf("PieceSlot", "s1", json::array(), json::object()),
                "done", "missing field"},
        BadCase{"PartWithParams", instanceOf("HandCursorPart", "part", json::array(), {{"x", 1}}),
                "x", "unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to KindTest but a suite name of its own for the tests below.
class KindReferencesTest : public KindTest {};

TEST_F(KindReferencesTest, LockNamesItsGateSolvedFlagUsedUpItemAndReward) {
    // A changed list replaces the old one whole: code_4179 from the builder's gate is gone from
    // the result, and the counter keeps its index, gate[1].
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
    // The extra children are replaced as well, since this end action needs mc and offers no item.
    // The builder's gate stays, hence code_4179 in the first line.
    const json instance = lock(kTwoWheelRoomLock, json::array({picture("mc")}));
    EXPECT_THAT(describe(references(instance)),
                ElementsAre("flag code_4179 @gate[0].flag", "flag code_4179Hitted @solved",
                            "flag p2Reached @end_action.reached", "label p2 @end_action.room"));
}

TEST_F(KindReferencesTest, DoorNamesItselfAndItsLinkedView) {
    json linked = door({{"end_action", {{"do", "link"}, {"view", "p14"}}}});
    // door() takes no children, so they are swapped afterwards: a link needs mc to tap, and
    // oyster3 is no reward any more.
    linked["children"] = json::array({picture("mc")});
    EXPECT_THAT(describe(references(linked)),
                ElementsAre("door door1 @door", "label p14 @end_action.view"));
}

TEST_F(KindReferencesTest, ViewLinkNamesItsView) {
    EXPECT_THAT(describe(references(viewLink())), ElementsAre("label p13 @view"));
}

TEST_F(KindReferencesTest, BoardNamesThePiecesHitFlagsUnlessItsSlotsReadThem) {
    // The one field stem expands to five flags by way of count, and so five lines share the path
    // @stem.
    EXPECT_THAT(describe(references(board())),
                ElementsAre("flag bfly1Hitted @stem", "flag bfly2Hitted @stem",
                            "flag bfly3Hitted @stem", "flag bfly4Hitted @stem",
                            "flag bfly5Hitted @stem", "offered key @end_action.item"));
    // In the slots form the piece flags are left to the slots, and the board names just its
    // counter and its reward.
    const json slots = board({{"display", "slots"}, {"counter", "hittedNum3"}});
    EXPECT_THAT(describe(references(slots)),
                ElementsAre("counter hittedNum3 @counter", "offered key @end_action.item"));
}

TEST_F(KindReferencesTest, HolderOffersItsItem) {
    // An instance with problems can come back without references, so this shows the cause first.
    EXPECT_THAT(problems(holder()), IsEmpty());
    EXPECT_THAT(describe(references(holder())), ElementsAre("offered oyster2 @item"));
}

TEST_F(KindReferencesTest, OneReadingFindsWhatCheckAndReferencesFind) {
    for (const json& instance : {lock(), holder(), board(), viewLink(), keyBox()}) {
        const runtime::KindFindings findings = inspected(instance);
        EXPECT_THAT(findings.problems, IsEmpty());
        // Compared as text lines, so a difference in group, name, path or order shows up, and a
        // failure prints readable names.
        EXPECT_EQ(describe(findings.references), describe(references(instance)));
    }
}

}  // namespace
}  // namespace kinds::testing
