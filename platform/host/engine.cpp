/*
 * Moves the virtual clock from one due moment to the next and hands pointer input to the stage.
 */
#include "platform/host/engine.h"

#include <algorithm>

namespace platform {

void Engine::advanceTo(Millis time) {
    while (true) {
        const Millis nextFrame = frameTime(frame_ + 1);
        // Asked again on each pass, since a timer or frame may have added timers. With one timer
        // due at 60, advanceTo(90) stops at 41 (frame 1), 60 and 83 (frame 2).
        const Millis nextTimer = scheduler_.nextDue().value_or(nextFrame);
        const Millis next = std::min(nextFrame, nextTimer);
        if (next > time) break;
        scheduler_.runUntil(next);
        if (next == nextFrame) frameTick();
    }
    scheduler_.runUntil(time);
}

void Engine::frameTick() {
    ++frame_;
    stage_.tickFrame();
    tweener_.update();
    redraw();
}

void Engine::redraw() {
    if (redraw_) redraw_();
}

void Engine::press(Point p) {
    stage_.pointerDown(p);
    redraw();
}

void Engine::move(Point p) {
    stage_.pointerMove(p);
    redraw();
}

void Engine::release(Point p) {
    stage_.pointerUp(p);
    redraw();
}

void Engine::leave() {
    stage_.pointerLeft();
    redraw();
}

}  // namespace platform
