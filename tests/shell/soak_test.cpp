/*
 * Opens and leaves levels two hundred times at pseudo-random moments in one running shell. After
 * each return to the level select it compares timers, tweens, stage listeners, the dragged object
 * and live level objects with their resting values. The checks sit inside the loop, so the first
 * cycle that leaves something behind stops the test and the trace names it.
 */
#include <gtest/gtest.h>

#include <random>

#include "shell_fixture.h"

namespace shell::testing {
namespace {

class SoakTest : public ShellFixture {};

TEST_F(SoakTest, TwoHundredLoadsAndUnloadsLeaveNothingBehind) {
    launch(platform::AdSupport::Unsupported);  // the stand-in then keeps no timers of its own
    enterLevelSelect();
    // Taken on the level select before a level opens, so each cycle must come back to exactly this
    // count.
    const std::size_t shellTimers = scheduler().pendingCount();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> slot(1, 3);
    std::uniform_int_distribution<platform::Millis> wait(0, 1500);
    std::uniform_real_distribution<double> x(0, 800), y(60, 480);

    int loadsCompleted = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        openLevel(slot(random));
        // Home comes at any moment: before the load completes, mid-tween, mid-drag, later.
        advance(wait(random));
        host.tap({x(random), y(random)});
        if (shownLevel()) ++loadsCompleted;
        goHome();

        ASSERT_EQ(menu().currentLabel(), "start");
        ASSERT_EQ(scheduler().pendingCount(), shellTimers);
        ASSERT_EQ(host.engine().tweener().runningCount(), 0u);
        ASSERT_FALSE(stageHasListeners());
        ASSERT_EQ(host.stage().dragged(), nullptr);
        ASSERT_EQ(levels.probe.live, 0);
        // Integer division leaves 0 to 150 ms between two levels, so some cycles reopen at once.
        advance(wait(random) / 10);
    }
    EXPECT_GT(loadsCompleted, 100);
    EXPECT_LT(loadsCompleted, 200) << "some homes came before their load completed";
    EXPECT_EQ(levels.probe.built, loadsCompleted);
}

}  // namespace
}  // namespace shell::testing
