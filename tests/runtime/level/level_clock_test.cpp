/*
 * Checks how the level clock counts, shows and stops its seconds. Most tests call timer_fun by
 * hand, one call for each second, so pausing and ending can be placed between exact ticks. The
 * last one runs the clock on the host's scheduler to check the interval and that the ticks belong
 * to the scope of their play.
 */
#include "runtime/level/level_clock.h"

#include <gtest/gtest.h>

#include "tests/runtime/level/level_fixture.h"

namespace {

using runtime::Variant;
using runtime::testing::LevelFixture;

void tick(runtime::SceneTimeline& level, int times) {
    for (int i = 0; i < times; ++i) level.timer_fun();
}

TEST_F(LevelFixture, ClockShowsMinutesAndSecondsOfTheTicksCounted) {
    struct Case {
        int ticks;
        const char* text;
        const char* min;
        const char* sec;
    };
    // The pairs around 60 check the carry from seconds to minutes. Minutes are not folded into
    // hours: 6000 ticks are 100 full minutes, so that field grows to three digits.
    for (const Case& c : {Case{1, "00:01", "00", "01"}, Case{59, "00:59", "00", "59"},
                          Case{60, "01:00", "01", "00"}, Case{3599, "59:59", "59", "59"},
                          Case{6000, "100:00", "100", "00"}}) {
        build(Variant::Arrow);
        tick(*level, c.ticks);
        EXPECT_EQ(level->clock().timeCount(), c.ticks);
        EXPECT_EQ(clock->text(), c.text) << c.ticks;
        EXPECT_EQ(level->clock().min(), c.min) << c.ticks;
        EXPECT_EQ(level->clock().sec(), c.sec) << c.ticks;
    }
}

TEST_F(LevelFixture, ClockCountsOnlyUnpausedTicks) {
    build(Variant::Arrow);
    tick(*level, 59);
    // The call toggles: this one pauses, so the ten ticks are lost, and the next resumes, so a
    // single tick makes 60.
    level->pause_fun();
    tick(*level, 10);
    EXPECT_EQ(level->clock().timeCount(), 59);
    EXPECT_EQ(clock->text(), "00:59");
    level->pause_fun();
    level->timer_fun();
    EXPECT_EQ(clock->text(), "01:00");
}

TEST_F(LevelFixture, OnlyTheArrowListClockStopsCountingOnceTheLevelHasEnded) {
    for (const auto& [variant, counted] : {std::pair{Variant::ArrowList, 1}, {Variant::Arrow, 2}}) {
        build(variant);
        level->timer_fun();
        level->gover_fun();
        level->timer_fun();
        EXPECT_EQ(level->clock().timeCount(), counted);
    }
}

TEST_F(LevelFixture, ClockTicksEverySecondOfItsPlayAndResetsToNothing) {
    build(Variant::Arrow);
    auto play = std::make_unique<platform::TimerScope>(host.engine().scheduler());
    level->clock().start(*play);
    // One millisecond short of the third second, so only two ticks have come.
    host.advance(2999);
    EXPECT_EQ(level->clock().timeCount(), 2);
    level->clock().stop(*play);
    host.advance(5000);
    EXPECT_EQ(level->clock().timeCount(), 2);
    level->clock().start(*play);
    // Destroys the scope without stopping the clock first; the ticks must end with it.
    play.reset();
    host.advance(5000);
    EXPECT_EQ(level->clock().timeCount(), 2) << "the ticks end with their play";
    level->clock().reset();
    EXPECT_EQ(level->clock().timeCount(), 0);
    EXPECT_EQ(level->clock().min(), "");
    EXPECT_EQ(level->clock().sec(), "");
}

}  // namespace
