/*
 * Plays the ripple at the point of a stage press and, in levels with pointer zones, keeps a small
 * state that decides which presses may ripple. `updateZone` follows the pointer's height, while
 * `dragStarted` and `released` follow the press. A change of state goes through `setZone`, so
 * `zone_` and the frame of `hand` move together.
 */
#include "runtime/level/stage_pointer.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

bool StagePointer::zoned() const {
    return level_.traits().pointerZones;
}

void StagePointer::setZone(int zone) {
    zone_ = zone;
    // The hidden clip `hand` carries the state in its frame, as the level's art expects.
    if (platform::Clip* hand = level_.clipInstance("hand")) hand->gotoAndStop(zone);
}

void StagePointer::playRipple(platform::Point stagePoint) {
    platform::Clip* ripple = level_.clipInstance("effect_mc");
    if (!ripple) return;
    const platform::Point at = level_.stageToLocal(stagePoint);
    ripple->setPosition(at.x, at.y);
    ripple->gotoAndPlay(2);
}

void StagePointer::stag_press_fun(const platform::Event& event) {
    if (level_.gameEnd()) return;
    if (zoned()) {
        // A second press before the release finds `Pressed` here and gets no ripple.
        if (zone_ != Idle) return;
        setZone(Pressed);
    }
    playRipple(event.stagePoint);
}

void StagePointer::updateZone(platform::Point pointer, bool pressInProgress) {
    if (!zoned()) return;
    const double y = level_.stageToLocal(pointer).y;
    if (y >= kBarZoneTop) {
        // A drag carried above the bar stays `DragFromBar` while the press lasts; `released` makes
        // it `OverBar`, and the next update up there makes it `Idle`.
        if (zone_ == Idle || zone_ == Pressed) setZone(OverBar);
    } else if (!pressInProgress && (zone_ == OverBar || zone_ == DragFromBar)) {
        setZone(Idle);
    }
}

void StagePointer::dragStarted() {
    if (zoned() && zone_ == OverBar) setZone(DragFromBar);
}

void StagePointer::released() {
    if (!zoned()) return;
    if (zone_ == Pressed) setZone(Idle);
    if (zone_ == DragFromBar) setZone(OverBar);
}

}  // namespace runtime
