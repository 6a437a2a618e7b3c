#pragma once

#include <string>

#include "platform/timing/scheduler.h"

namespace runtime {

class SceneTimeline;

// The level's clock: one tick a second of the play while not paused, shown in `time_txt`
// as minutes and seconds; its count is the level's score at the end.
class LevelClock {
public:
    static constexpr platform::Millis kTickInterval = 1000;

    explicit LevelClock(SceneTimeline& level) : level_(level) {}

    // Init: the ticks belong to the play, so they end with it.
    void start(platform::TimerScope& play);
    void stop(platform::TimerScope& play);
    // Set-up: every play counts from nothing.
    void reset();
    void timer_fun();

    long long timeCount() const { return timeCount_; }
    const std::string& min() const { return min_; }
    const std::string& sec() const { return sec_; }

private:
    SceneTimeline& level_;
    long long timeCount_ = 0;
    platform::TimerHandle timerInt_;
    std::string min_;
    std::string sec_;
};

}  // namespace runtime
