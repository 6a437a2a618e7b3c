#pragma once

#include "platform/display/event.h"

namespace runtime {

class SceneTimeline;

// The stage press handler with the touch ripple, and in the tab-bar variants the pointer zone
// state that keeps the ripple to presses above the bar, once per press.
class StagePointer {
public:
    enum Zone { Idle = 1, Pressed = 2, OverBar = 3, DragFromBar = 4 };
    static constexpr double kBarZoneTop = 380;

    explicit StagePointer(SceneTimeline& level) : level_(level) {}

    // Set-up: every play starts idle.
    void reset() { setZone(Idle); }
    void stag_press_fun(const platform::Event& event);
    // First step of `eve_fun` in the tab-bar variants.
    void updateZone(platform::Point pointer, bool pressInProgress);
    // A press on a bar item that starts a drag.
    void dragStarted();
    // The end of every release while the level is not over.
    void released();

    int zone() const { return zone_; }

private:
    bool zoned() const;
    void setZone(int zone);
    void playRipple(platform::Point stagePoint);

    SceneTimeline& level_;
    int zone_ = Idle;
};

}  // namespace runtime
