/*
 * Tests a clip that reveals something when one of its children is tapped. Three builders cover the
 * choices a reveal has: a handler removed or kept after the tap, arming while the flag is clear or
 * on every visit, and a start on frame 2 or playing on. The tests press, let the clip run, and
 * compare its frame and the logged calls, which start with the frame they were made on.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The trmp reveal: press, armed while clear, handler removed, from frame 2, offers fruit2.
json trmpReveal() {
    return instanceOf("TapReveal", "trmp_reveal",
                      json::array({picture("trmp", 20, 20), picture("fruit2", 60, 60)}),
                      {{"tap", "trmp"},
                       {"event", "press"},
                       {"flag", "bclick"},
                       {"arming", "while_clear"},
                       {"after_tap", "remove"},
                       {"start", "frame_2"},
                       {"end", 7},
                       {"input_on", 6},
                       {"end_action", {{"do", "add_list_fun"}, {"item", "fruit2"}}}});
}

// The key reveal: its flag is a door flag, set directly; the handler stays.
json keyReveal() {
    return instanceOf("TapReveal", "key_reveal",
                      json::array({picture("temp", 20, 20), picture("key", 60, 60)}),
                      {{"tap", "temp"},
                       {"event", "press"},
                       {"flag", "door3_open"},
                       {"arming", "while_clear"},
                       {"after_tap", "keep"},
                       {"start", "frame_2"},
                       {"end", 11},
                       {"input_on", 10},
                       {"end_action", {{"do", "add_list_fun"}, {"item", "key"}}}});
}

// A clue that plays on: click, armed on every visit, handler kept; `frames` past its end.
json playOnReveal(int end, json inputOn, int frames) {
    json params = {{"tap", "mc"},
                   {"event", "click"},
                   {"flag", "chartClick"},
                   {"arming", "every_visit"},
                   {"after_tap", "keep"},
                   {"start", "play_on"},
                   {"end", end},
                   {"frames", frames},
                   {"end_action", {{"do", "nothing"}}}};
    // Null leaves the field out altogether, while the string "none" is passed through; in both
    // cases input is not switched.
    if (!inputOn.is_null()) params["input_on"] = std::move(inputOn);
    return instanceOf("TapReveal", "chart", json::array({picture("mc", 20, 20)}), params);
}

class TapRevealTest : public KindTest {
protected:
    TapRevealTest() {
        level.declareFlags({"bclick", "fruit2Taken", "door3_open", "keyTaken", "chartClick"});
    }
};

TEST_F(TapRevealTest, TapSetsTheFlagAndPlaysTheRevealOnceSilently) {
    enter(trmpReveal());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(child("fruit2"), nullptr);
    EXPECT_FALSE(child("trmp")->handCursor());
    press("trmp");
    EXPECT_TRUE(level.var.flag("bclick"));
    playOut();
    EXPECT_THAT(calls(),
                ElementsAre("2 mouse_disable_fun", "6 mouse_enable_fun", "7 add_list_fun fruit2"));
    // The handler is gone after the first tap, so the ticks find the clip still on 7 and log
    // nothing.
    press("trmp");
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(TapRevealTest, RevealedClipShowsItsEndOnEntryAndOffersAgainWithoutArming) {
    // while_clear arms the tap only when bclick is false, so this visit opens on frame 7 and
    // ignores the press.
    level.var.setFlag("bclick", true);
    enter(trmpReveal());
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_THAT(calls(), ElementsAre("7 add_list_fun fruit2"));
    press("trmp");
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(TapRevealTest, DoorFlagIsSetDirectlyAndAKeptHandlerPlaysTheRevealAgain) {
    enter(keyReveal());
    press("temp");
    EXPECT_TRUE(level.var.flag("door3_open"));
    playOut();
    EXPECT_THAT(calls(),
                ElementsAre("2 mouse_disable_fun", "10 mouse_enable_fun", "11 add_list_fun key"));
    // The flag is already set, but the kept handler still answers: it starts the reveal at frame 2
    // again.
    press("temp");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(TapRevealTest, PlayOnRunsPastTheEndWrapsToFrameOneAndComesBackToTheEnd) {
    enter(playOnReveal(11, 10, 14));
    EXPECT_EQ(clip->totalFrames(), 14);
    press("mc");
    tick(10);
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "10 mouse_enable_fun"));
    press("mc");
    // Three ticks from 11 reach 14, and one more wraps to frame 1, which sends a clip whose flag
    // is set on to 11 at once. Frames 2 and 10 aren't passed, so no input calls follow.
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 14);
    tick();
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(TapRevealTest, EveryVisitArmsTheTapAlsoAfterTheJumpToTheEnd) {
    level.var.setFlag("chartClick", true);
    // No frames lie past the end here, so a press on 11 wraps to frame 1 and is back on 11 within
    // one tick.
    enter(playOnReveal(11, 10, 11));
    EXPECT_EQ(clip->currentFrame(), 11);
    press("mc");
    EXPECT_TRUE(clip->isPlaying());
    tick();
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TapRevealTest, TwoFrameClueAndNoSwitchingFormLeaveTheInputGateAlone) {
    for (const json& reveal : {playOnReveal(2, nullptr, 2), playOnReveal(6, "none", 6)}) {
        // The first round leaves chartClick set; carried over, it would open the second reveal on
        // its end frame and satisfy the flag check before the press.
        level.var.resetVar();
        enter(reveal);
        press("mc");
        playOut();
        EXPECT_EQ(clip->currentLabel(), "end");
        EXPECT_TRUE(level.var.flag("chartClick"));
        EXPECT_THAT(calls(), IsEmpty());
    }
}

}  // namespace
}  // namespace kinds::testing
