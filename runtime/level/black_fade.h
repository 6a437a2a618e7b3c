#pragma once

#include <string>

#include "platform/timing/scheduler.h"

namespace runtime {

class SceneTimeline;

// The black fade between scenes: input off, 0.3 s to black, hold 0.1 s, 0.3 s back, input
// on. The overlay `black_mc` lies above everything; without one the input comes back at once
// and the scene still changes on time.
class BlackFade {
public:
    static constexpr platform::Millis kSceneChangeDelay = 301;

    explicit BlackFade(SceneTimeline& level) : level_(level) {}

    // The scene changes to `label` 301 ms after the start, behind the black.
    void goto_fun(std::string label);

private:
    void black_fun();
    void black_in_fun();
    void black_wait_fun();
    void black_out_fun();
    void fadeBlackTo(double alpha, platform::Millis duration, void (BlackFade::*next)());
    void setBlackAlpha(double alpha);

    SceneTimeline& level_;
};

}  // namespace runtime
