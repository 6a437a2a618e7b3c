/*
 * Pins down the order of work inside one engine step: timers due at that instant, clips with
 * parents before children, the frame event, tweens, and last the redraw. Each test registers
 * callbacks that write to the shared journal, moves time with advanceTo, and compares what was
 * written. Other tests check what happens between ticks, where timers run but tweens stand still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"
#include "tests/platform/display/scene_builders.h"
#include "tests/platform/tween/tween_requests.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;
using testing::eased;
using testing::Journal;
using testing::thenRun;
using testing::tween;

class FrameTick : public ::testing::Test {
protected:
    RecordingLogger logger;
    // The order of these members matters: the two scopes refer to the engine's scheduler and
    // tweener, so they are declared after it and destroyed before it.
    Engine engine{logger};
    TimerScope timers{engine.scheduler()};
    TweenScope tweens{engine.tweener()};
    Journal journal;

    void noteFrameEvents() {
        engine.stage().addListener(EventType::EnterFrame, "note", journal.noteEvent("frame"));
    }
};

TEST_F(FrameTick, ClipsAdvanceParentsFirstThenFrameEventThenTweensThenRedraw) {
    ClipPtr parent = clip("parent", 2);
    parent->setFrameScript(2, journal.note("parent 2"));
    parent->place(1, 2, [this] {
        ClipPtr child = clip("child", 2);
        child->setFrameScript(2, journal.note("child 2"));
        return child;
    });
    engine.stage().addChild(parent);
    // Both clips have to stand on frame 1 before the tick, so that the one tick below takes parent
    // and child to frame 2 and runs both scripts.
    parent->enterFirstFrame();
    noteFrameEvents();
    DisplayPtr moving = box("moving", {0, 0, 10, 10});
    engine.stage().addChild(moving);
    // The tween lasts exactly one frame, so it completes in the first tick and its callback marks
    // where tweens come in the order.
    tweens.to(moving,
              thenRun(journal.note("tween done"), tween(frameTime(1), {{TweenProperty::X, 10}})));
    engine.setRedraw(journal.note("redraw"));

    engine.advanceTo(frameTime(1));

    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"parent 2", "child 2", "frame", "tween done", "redraw"}));
}

TEST_F(FrameTick, TimersDueAtTheFramesInstantRunFirstBackToBack) {
    noteFrameEvents();
    timers.after(frameTime(1), [this] {
        journal.entries.push_back("timer a");
        // A delay of 0 makes this due at the same instant, but it is scheduled after timer b, so
        // it runs behind b and still ahead of the frame.
        timers.after(0, journal.note("follow-up of a"));
    });
    timers.after(frameTime(1), journal.note("timer b"));

    engine.advanceTo(frameTime(1));

    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"timer a", "timer b", "follow-up of a", "frame"}));
}

TEST_F(FrameTick, TimersBetweenFramesRunAtTheirDueTimes) {
    std::vector<std::pair<Millis, long long>> seen;
    for (Millis delay : {10, 50, 90})
        timers.after(delay, [&] { seen.emplace_back(engine.now(), engine.frameCount()); });

    engine.advanceTo(100);

    // Each pair is the clock and the number of frames done when the timer ran: none before 10, one
    // before 50, two before 90. Running all timers at the end of the advance would show 100 or a
    // later frame count instead.
    const std::vector<std::pair<Millis, long long>> expected = {{10, 0}, {50, 1}, {90, 2}};
    EXPECT_EQ(seen, expected);
}

TEST_F(FrameTick, FrameEventReachesListenersOnTheDisplayListOnly) {
    DisplayPtr shown = box("shown", {0, 0, 10, 10});
    // This object has a listener but is never added to the stage, so the two ticks below must
    // leave no entry from it.
    DisplayPtr loose = box("loose", {0, 0, 10, 10});
    shown->addListener(EventType::EnterFrame, "note", journal.noteEvent("shown"));
    loose->addListener(EventType::EnterFrame, "note", journal.noteEvent("loose"));
    engine.stage().addChild(shown);

    engine.advanceTo(frameTime(2));

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"shown", "shown"}));
}

TEST_F(FrameTick, TweensMoveOnlyAtFrameTicks) {
    DisplayPtr moving = box("moving", {0, 0, 10, 10});
    engine.stage().addChild(moving);
    // Moving 1000 units linearly in 1000 ms makes x equal to the elapsed milliseconds, so x can be
    // compared with a frame time directly.
    tweens.to(moving, eased(Easing::Linear, tween(1000, {{TweenProperty::X, 1000}})));
    // Reads x one millisecond before the third tick. It must still hold the value from the second
    // tick, although the clock has moved on.
    timers.after(frameTime(3) - 1, [&] { journal.entries.push_back(std::to_string(moving->x())); });

    engine.advanceTo(frameTime(3));

    EXPECT_DOUBLE_EQ(moving->x(), static_cast<double>(frameTime(3)));
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0], std::to_string(static_cast<double>(frameTime(2))));
}

}  // namespace
}  // namespace platform
