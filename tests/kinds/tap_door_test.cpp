/*
 * Enters a TapDoor clip closed, already open, with a tap child and with a link, and compares the
 * calls it makes on the level. The leading number of a logged call is the clip's frame at that
 * moment, so the expected lists also fix when input goes off and on.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;

// The door "door1": input on at frame 9, end frame 10, offers oyster3.
json doorParams() {
    return {{"door", "door1"},
            {"end", 10},
            {"input_on", 9},
            {"end_action", {{"do", "add_list_fun"}, {"item", "oyster3"}}}};
}

json doorOf(json params, json children = json::array({picture("oyster3", 0, 60)})) {
    json door = instanceOf("TapDoor", "door", std::move(children), std::move(params));
    door["look"] = {{"shape", "rectangle"}, {"box", {0, 0, 100, 160}}};
    return door;
}

class TapDoorTest : public KindTest {
  protected:
    TapDoorTest() { level.declareFlags({"door1_open", "door3_open", "oyster3Taken", "seen_241"}); }
};

TEST_F(TapDoorTest, ClosedDoorArmsItselfAndPlaysItsRevealOnTheTap) {
    enter(doorOf(doorParams()));
    EXPECT_THAT(calls(), ElementsAre("1 doors_open_fun door door door1 end"));
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(child("oyster3"), nullptr);
    // The tap plays frames 2 to 10: input goes off on 2, comes back on 9, one frame before the
    // end, and the reward is offered on 10.
    level.tapDoor();
    playOut();
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "9 mouse_enable_fun",
                                     "10 add_list_fun oyster3"));
    EXPECT_EQ(clip->currentLabel(), "end");
}

TEST_F(TapDoorTest, OpenDoorShowsItsEndAtOnceWithoutTouchingInput) {
    // With the flag set before entry the clip goes from frame 1 straight to 10; frames 2 and 9 are
    // skipped, and their input calls with them.
    level.var.setFlag("door1_open", true);
    enter(doorOf(doorParams()));
    EXPECT_THAT(calls(),
                ElementsAre("1 doors_open_fun door door door1 end", "10 add_list_fun oyster3"));
}

TEST_F(TapDoorTest, TapChildTakesTheTapWhileTheDoorIsClosed) {
    const json params =
        overlay(doorParams(), {{"door", "door3"},
                               {"tap", "mc"},
                               {"end", 19},
                               {"input_on", 18},
                               {"end_action", {{"do", "set"}, {"flag", "seen_241"}}}});
    enter(doorOf(params, json::array({picture("mc", 30, 60)})));
    // The tap child stands in the first argument, where a door without one has "door".
    EXPECT_THAT(calls(), ElementsAre("1 doors_open_fun mc door door3 end"));
    level.tapDoor();
    playOut();
    EXPECT_EQ(child("mc"), nullptr);
    EXPECT_TRUE(level.var.flag("seen_241"));
}

TEST_F(TapDoorTest, LinkOfTheOpenDoorSendsTheLevelToItsViewOncePerVisit) {
    const json params =
        overlay(doorParams(),
                {{"end", 12}, {"input_on", 11}, {"end_action", {{"do", "link"}, {"view", "p14"}}}});
    const json door = doorOf(params, json::array({picture("mc", 30, 60)}));
    level.var.setFlag("door1_open", true);
    for (int visit = 0; visit < 2; ++visit) {
        enter(door);
        // Drops the calls made on entry, so the list below holds what the two presses cause: one
        // jump, the second press being ignored until the next visit.
        calls();
        EXPECT_TRUE(child("mc")->handCursor());
        press("mc");
        press("mc");
        EXPECT_THAT(calls(), ElementsAre("12 gotoScene p14")) << "visit " << visit;
    }
}

}  // namespace
}  // namespace kinds::testing
