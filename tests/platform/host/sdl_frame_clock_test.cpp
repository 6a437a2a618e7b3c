#include "platform/host/sdl_frame_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Step {
    std::uint64_t realNow;
    Millis gameNow;   // where the game stands when it asks
    Millis expected;  // the game time it is to advance to
};

TEST(FrameClock, FollowsTheRealClockAndSkipsLongStalls) {
    const Step steps[] = {
        {1000, 0, 0},       // game time 0 is real time 1000
        {1042, 0, 42},      // a frame later
        {1200, 42, 200},    // a short hold-up is caught up in full
        {61200, 200, 450},  // a minute asleep: only the longest catch-up is made up
        {61242, 450, 492},  // and the clock runs on from there
    };
    FrameClock clock(0, 1000);
    for (const Step& step : steps)
        EXPECT_EQ(clock.gameTime(step.realNow, step.gameNow), step.expected) << step.realNow;
    EXPECT_EQ(clock.until(500, 61242), 8);
    EXPECT_EQ(clock.until(480, 61242), 0) << "already due";
}

TEST(FrameClock, StartsFromTheGameTimeItIsGiven) {
    FrameClock clock(5000, 20);
    EXPECT_EQ(clock.gameTime(60, 5000), 5040);
}

}  // namespace
}  // namespace platform
