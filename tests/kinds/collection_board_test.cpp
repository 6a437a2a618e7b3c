/*
 * Checks the CollectionBoard kind, a clip that shows which pieces of a set are placed and can play
 * a reveal once the set is complete. Helpers build the board as JSON, the fixture declares the
 * flags and counters, and a test sets that state before enter so that the board starts from it.
 * The tests then look at the frame, the children and the recorded operations. Completion follows
 * the Hitted flags or, where a counter is named, the counter.
 */
#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Numbers run from 1 and pieces stand 50 apart, so five bfly pieces run from bfly1 at x 50 to
// bfly5 at x 250.
json pieces(const std::string& stem, int count, int frames = 0) {
    json made = json::array();
    for (int k = 1; k <= count; ++k)
        made.push_back(picture(numbered(stem, k), 50.0 * k, 0, frames));
    return made;
}

json with(json children, const json& more) {
    for (const json& child : more) children.push_back(child);
    return children;
}

// The butterfly board: five butterflies, input on at frame 23, end frame 24, offers key.
json butterflyParams() {
    return {{"stem", "bfly"},
            {"count", 5},
            {"display", "hide"},
            {"complete", "end"},
            {"end", 24},
            {"input_on", 23},
            {"end_action", {{"do", "add_list_fun"}, {"item", "key"}}}};
}

json butterflyBoard(json params = butterflyParams()) {
    return instanceOf("CollectionBoard", "board",
                      with(pieces("bfly", 5), json::array({picture("key", 0, 60)})),
                      std::move(params));
}

class CollectionBoardTest : public KindTest {
protected:
    CollectionBoardTest() {
        // Five flags per stem, bfly1Hitted to doll5Hitted, 25 in all; boards with a count of 3 or
        // 4 leave the higher numbers unused.
        for (const char* stem : {"bfly", "bulb", "wheel", "pipet", "doll"})
            for (int k = 1; k <= 5; ++k)
                level.var.declare(numbered(stem, k) + "Hitted", runtime::FieldType::Boolean, false);
        level.declareFlags({"keyTaken", "bulbTaken", "code_3710"});
        level.declareCounter("hittedNum1");
        level.declareCounter("hittedNum3");
    }

    // Sets the flags alone. A board that completes by a counter needs that counter set as well.
    void place(const char* stem, std::initializer_list<int> placed) {
        for (int k : placed) level.var.setFlag(numbered(stem, k) + "Hitted", true);
    }

    // Entry k - 1 of the result belongs to piece k. Each piece is dereferenced, so it must exist
    // on the current frame even when hidden.
    std::vector<bool> shown(const std::string& stem, int count) const {
        std::vector<bool> visible;
        for (int k = 1; k <= count; ++k) visible.push_back(child(numbered(stem, k))->visible());
        return visible;
    }
};

TEST_F(CollectionBoardTest, HideFormShowsExactlyThePlacedPiecesAndWaits) {
    place("bfly", {2, 5});
    enter(butterflyBoard());
    EXPECT_THAT(shown("bfly", 5), ElementsAre(false, true, false, false, true));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(child("key"), nullptr);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(CollectionBoardTest, CompletedByItsDropRuleItRevealsAndOffersItsReward) {
    place("bfly", {1, 2, 3, 4});
    enter(butterflyBoard());
    // The fifth flag is set after enter and the board is then played from frame 2 by hand, as a
    // drop would do. Set before enter, it would send the board straight to its end without the
    // reveal.
    place("bfly", {5});
    clip->gotoAndPlay(2);
    playOut();
    EXPECT_THAT(calls(),
                ElementsAre("2 mouse_disable_fun", "23 mouse_enable_fun", "24 add_list_fun key"));
}

// With all five flags set beforehand the only call carries frame 24; input is not switched off and
// on as it is in the played reveal.
TEST_F(CollectionBoardTest, CompleteBoardShowsItsEndAtOnceOnLaterVisits) {
    place("bfly", {1, 2, 3, 4, 5});
    enter(butterflyBoard());
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_THAT(calls(), ElementsAre("24 add_list_fun key"));
}

TEST_F(CollectionBoardTest, PlayFormSendsPlacedPiecesToTheirEndAndLeavesTheOthersOnFrameOne) {
    json params =
        overlay(butterflyParams(), {{"stem", "bulb"},
                                    {"count", 4},
                                    {"display", "play"},
                                    {"end", 29},
                                    {"input_on", 28},
                                    {"end_action", {{"do", "set"}, {"flag", "code_3710"}}}});
    place("bulb", {1, 3});
    // Each bulb gets 5 frames because this form tells placed from missing by frame, not by
    // visibility: 1 and 3 stand on frame 5, 2 waits on frame 1, and all four are visible.
    enter(instanceOf("CollectionBoard", "board6", pieces("bulb", 4, 5), params));
    EXPECT_EQ(childClip("bulb1").currentFrame(), 5);
    EXPECT_EQ(childClip("bulb3").currentLabel(), "end");
    EXPECT_EQ(childClip("bulb2").currentFrame(), 1);
    EXPECT_THAT(shown("bulb", 4), ElementsAre(true, true, true, true));
    // Ten ticks are more than the three steps from frame 2 to 5, so this also shows that the piece
    // stops there instead of looping.
    childClip("bulb2").gotoAndPlay(2);
    tick(10);
    EXPECT_FALSE(childClip("bulb2").isPlaying());
    EXPECT_EQ(childClip("bulb2").currentFrame(), 5);
}

struct CounterCase {
    double counter;
    std::vector<int> placed;
    int frame;
    std::vector<bool> shown;
};

class CollectionBoardCounter : public CollectionBoardTest,
                               public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CollectionBoardCounter, CompletesByItsCounterAndOtherwiseHidesByTheFlags) {
    // The stem and the pieces differ here: the flags are wheel1Hitted to wheel3Hitted, while the
    // children are named w1 to w3.
    const json params = {{"stem", "wheel"},
                         {"count", 3},
                         {"pieces", "w"},
                         {"display", "hide"},
                         {"counter", "hittedNum1"},
                         {"complete", "end"},
                         {"end", 11},
                         {"input_on", 10},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "bulb"}}}};
    level.var.setNumber("hittedNum1", GetParam().counter);
    for (int k : GetParam().placed) level.var.setFlag(numbered("wheel", k) + "Hitted", true);
    enter(instanceOf("CollectionBoard", "anim1",
                     with(pieces("w", 3), json::array({picture("bulb", 0, 60)})), params));
    EXPECT_EQ(clip->currentFrame(), GetParam().frame);
    EXPECT_EQ(shown("w", 3), GetParam().shown);
}

// A counter of 2 out of 3 keeps frame 1, and flags 1 and 3 leave only w2 hidden. A counter of 3
// gives frame 11 with all pieces shown though no flag is set, so the counter alone decides
// completion.
INSTANTIATE_TEST_SUITE_P(Counts, CollectionBoardCounter,
                         ::testing::Values(CounterCase{2, {1, 3}, 1, {true, false, true}},
                                           CounterCase{3, {}, 11, {true, true, true}}));

TEST_F(CollectionBoardTest, TwoFrameBoardStopsOnFrameTwoAndOffersAtOnce) {
    const json params = overlay(butterflyParams(), {{"end", 2}, {"input_on", nullptr}});
    place("bfly", {1, 2, 3, 4, 5});
    enter(butterflyBoard(params));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT(calls(), ElementsAre("2 add_list_fun key"));
}

struct FrameOneCase {
    const char* name;
    json params;
    std::vector<int> placed;
    bool flagSet;
};

class CollectionBoardFrameOne : public CollectionBoardTest,
                                public ::testing::WithParamInterface<FrameOneCase> {};

// These params name no end frame and the clip has a single frame, so even a complete set moves
// nothing and asks nothing of the level.
TEST_P(CollectionBoardFrameOne, NeverLeavesFrameOne) {
    for (int k : GetParam().placed) level.var.setFlag(numbered("pipet", k) + "Hitted", true);
    enter(instanceOf("CollectionBoard", "board1", pieces("pipet", 3), GetParam().params));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(level.var.flag("code_3710"), GetParam().flagSet);
    EXPECT_THAT(calls(), IsEmpty());
}

// With this form two pieces of three leave code_3710 false; all three make it true on enter.
const json kFlagOnly = {{"stem", "pipet"},
                        {"count", 3},
                        {"display", "hide"},
                        {"complete", "set_flag"},
                        {"flag", "code_3710"}};
const json kDisplayOnly = {
    {"stem", "pipet"}, {"count", 3}, {"display", "hide"}, {"complete", "display_only"}};

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, CollectionBoardFrameOne,
    ::testing::Values(FrameOneCase{"FlagOnlyShort", kFlagOnly, {1, 3}, false},
                      FrameOneCase{"FlagOnlyComplete", kFlagOnly, {1, 2, 3}, true},
                      FrameOneCase{"DisplayOnlyComplete", kDisplayOnly, {1, 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The doll board: slots d1..d4 count in hittedNum3; frame 2 ends the level.
json dollBoard() {
    json slots = json::array();
    for (int k = 1; k <= 4; ++k) {
        json slot = picture(numbered("d", k), 50.0 * k, 0);
        // Turns the plain picture into a slot that follows its own flag, doll1Hitted for d1. No
        // frame count is passed, yet a filled slot is expected on frame 6.
        slot["kind"] = "PieceSlot";
        slot["params"] = {{"done", numbered("doll", k) + "Hitted"}};
        slots.push_back(slot);
    }
    return instanceOf(
        "CollectionBoard", "anim6", with(slots, json::array({picture("hitmc", 0, 60)})),
        {{"stem", "doll"},
         {"count", 4},
         {"pieces", "d"},
         {"display", "slots"},
         {"counter", "hittedNum3"},
         {"complete", "end"},
         {"end", 2},
         {"end_action", {{"do", "level_end"}, {"input_off", true}, {"hide_back_button", true}}}});
}

TEST_F(CollectionBoardTest, SlotFormLeavesThePiecesToItsSlots) {
    place("doll", {1, 2});
    level.var.setNumber("hittedNum3", 2);
    enter(dollBoard());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(childClip("d1").currentFrame(), 6);
    EXPECT_EQ(childClip("d2").currentFrame(), 6);
    EXPECT_EQ(childClip("d3").currentFrame(), 1);
    EXPECT_THAT(shown("d", 4), ElementsAre(true, true, true, true));
    EXPECT_THAT(calls(), IsEmpty());
}

// No doll flag is set: the counter at 4 completes the board by itself. No mouse_enable_fun follows
// the first call, so input is still off when the level end is scheduled.
TEST_F(CollectionBoardTest, SlotBoardAtItsCountEndsTheLevelWithThePlayerKeptInTheView) {
    level.var.setNumber("hittedNum3", 4);
    enter(dollBoard());
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "2 setBackButtonVisible false",
                                     "2 scheduleLevelEnd"));
}

}  // namespace
}  // namespace kinds::testing
