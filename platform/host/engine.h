#pragma once

#include <functional>

#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"

namespace platform {

inline constexpr int kFramesPerSecond = 24;

// Time of frame tick number `frame` (the first tick is frame 1) on the virtual clock.
constexpr Millis frameTime(long long frame) {
    return frame * 1000 / kFramesPerSecond;
}

// The one-threaded heart both hosts share: it owns the clock, the timers, the tweens and the
// stage, and runs them in their fixed order. Between frames, timers fire at their due times;
// at one instant timers run before the frame tick; a frame tick advances clips, sends the
// per-frame event, updates tweens and then redraws. Every pointer event is followed by a redraw.
class Engine {
public:
    explicit Engine(Logger& logger) : logger_(logger), tweener_(scheduler_), stage_(logger) {}

    Logger& logger() const { return logger_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() { return tweener_; }
    Stage& stage() { return stage_; }
    Millis now() const { return scheduler_.now(); }
    long long frameCount() const { return frame_; }

    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // Runs every timer and frame tick up to `time`, each at its own instant (tests, the
    // headless player).
    void advanceTo(Millis time);

    void press(Point p);
    void move(Point p);
    void release(Point p);
    void leave();

private:
    void frameTick();
    void redraw();

    Logger& logger_;
    Scheduler scheduler_;
    Tweener tweener_;
    Stage stage_;
    long long frame_ = 0;
    std::function<void()> redraw_;
};

}  // namespace platform
