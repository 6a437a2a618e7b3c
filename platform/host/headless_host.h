#pragma once

#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/sound/sound.h"

namespace platform {

// Runs the game with no window on the virtual clock; tests and the headless player use it.
// Nothing draws ahead of need here (a screenshot draws on the spot), so nothing plans
// pictures.
class HeadlessHost {
public:
    explicit HeadlessHost(Logger& logger) : engine_(logger), device_(logger) {
        engine_.stage().setPlansPictures(false);
    }

    Engine& engine() { return engine_; }
    Stage& stage() { return engine_.stage(); }
    RecordingSound& sound() { return sound_; }
    RecordingDevice& device() { return device_; }

    void advance(Millis ms) { engine_.advanceTo(engine_.now() + ms); }
    void press(Point p) { engine_.press(p); }
    void move(Point p) { engine_.move(p); }
    void release(Point p) { engine_.release(p); }
    void leave() { engine_.leave(); }
    // Press and release at one point.
    void tap(Point p) {
        engine_.press(p);
        engine_.release(p);
    }

private:
    Engine engine_;
    RecordingSound sound_;
    RecordingDevice device_;
};

}  // namespace platform
