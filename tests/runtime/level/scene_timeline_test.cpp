/*
 * Exercises the services a timeline offers its scenes: the black fade, the input switch, pause and
 * mute, sounds and the walkthrough panel. The tests use the shared fixture directly, call the
 * service on the level and step time to look at the state partway as well as at the end. The last
 * one destroys the level in the middle of a fade.
 */
#include <gtest/gtest.h>

#include "tests/runtime/level/level_fixture.h"

namespace {
using runtime::testing::LevelFixture;

using namespace platform;
using runtime::Variant;

TEST_F(LevelFixture, BlackFadeChangesSceneBehindTheBlackAndGivesInputBackAtTheEnd) {
    build(Variant::TabBar);
    level->goto_fun("init");
    EXPECT_FALSE(level->inputOn());
    // The scene change falls between 300 and 301 ms, when the black is nearly opaque, so the
    // switch is not seen.
    host.advance(300);
    EXPECT_EQ(level->currentLabel(), "start");
    host.advance(1);
    EXPECT_EQ(level->currentLabel(), "init");
    EXPECT_GT(blackAlpha(), 0.9);
    EXPECT_FALSE(level->inputOn());
    // Each step starts on the frame its predecessor ends on, so the 0.7 s land a few frames late.
    host.advance(250);
    EXPECT_FALSE(level->inputOn());
    // This brings the total to 851 ms; at 551 ms input was still off.
    host.advance(300);
    EXPECT_DOUBLE_EQ(blackAlpha(), 0);
    EXPECT_TRUE(level->inputOn());
}

TEST_F(LevelFixture, InputGateHasNoCountTheLastCallWins) {
    build(Variant::Arrow);
    level->mouse_disable_fun();
    level->mouse_disable_fun();
    level->mouse_enable_fun();
    EXPECT_TRUE(level->inputOn());
    EXPECT_TRUE(level->mouseChildren());
}

TEST_F(LevelFixture, PauseAndMuteShowTheirIconFramesAndStopSounds) {
    build(Variant::Arrow);
    level->pause_fun();
    EXPECT_TRUE(level->instance("pauseMc")->visible());
    EXPECT_EQ(mute->currentFrame(), 2);
    EXPECT_EQ(host.sound().stopAllCount, 1);
    level->pause_fun();
    EXPECT_FALSE(level->instance("pauseMc")->visible());
    EXPECT_EQ(mute->currentFrame(), 1);

    level->mute_fun();
    EXPECT_EQ(mute->currentFrame(), 2);
    // The first call pauses and the second resumes. Pause and mute share icon frame 2, so the
    // resume must look at the mute state before it puts frame 1 back.
    level->pause_fun();
    level->pause_fun();
    EXPECT_EQ(mute->currentFrame(), 2) << "a muted level keeps the muted icon after a resume";
    level->mute_fun();
    EXPECT_EQ(mute->currentFrame(), 1);
}

TEST_F(LevelFixture, MutedLevelPlaysNoSound) {
    build(Variant::Arrow);
    level->playSound("click");
    level->mute_fun();
    level->playSound("click");
    level->mute_fun();
    level->playSound("drop");
    // The click made while muted is missing, muting leaves its stop entry, and unmuting adds
    // nothing.
    EXPECT_EQ(host.sound().played, (std::vector<std::string>{"click", "<stop all>", "drop"}));
}

TEST_F(LevelFixture, WalkthroughDropsThePanelAndPauseTurnsItUpFromWhereItStands) {
    build(Variant::Arrow);
    DisplayObject* panel = level->instance("walkBg");
    // At -500 the panel starts above the stage, which is also where it must come to rest after the
    // pause.
    panel->setY(-500);
    level->goto_walk_fun();
    host.advance(200);
    const double midway = panel->y();
    EXPECT_GT(midway, -500);
    level->pause_fun();
    // A short step is enough to see that the panel has turned round from its midway position and
    // not jumped to the end of its drop.
    host.advance(42);
    EXPECT_LT(panel->y(), midway);
    host.advance(600);
    EXPECT_DOUBLE_EQ(panel->y(), -500);
}

TEST_F(LevelFixture, UnloadingTheTimelineCancelsItsPendingFade) {
    build(Variant::TabBar);
    level->goto_fun("init");
    host.stage().removeChild(level.get());
    level.reset();
    // Both queues must be empty, because a fade step left in either would run against a destroyed
    // level.
    EXPECT_EQ(host.engine().scheduler().pendingCount(), 0u);
    EXPECT_EQ(host.engine().tweener().runningCount(), 0u);
    host.advance(1000);
}

}  // namespace
