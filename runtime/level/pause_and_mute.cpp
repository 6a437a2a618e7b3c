/*
 * Switches pause and mute, two separate states that share one icon and one way to silence the
 * level. Pause lives in the level's `Var`, mute in this object, and neither toggle changes the
 * other's state.
 */
#include "runtime/level/pause_and_mute.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::TweenProperty;

void PauseAndMute::showMuteIcon(int frame) {
    if (platform::Clip* mute = level_.clipInstance("walkBg.mute")) mute->gotoAndStop(frame);
}

void PauseAndMute::showSoundStatus() {
    showMuteIcon(muted() ? 2 : 1);
}

void PauseAndMute::pause_fun() {
    StateStore& var = level_.Var();
    platform::DisplayObject* overlay = level_.instance("pauseMc");
    if (!var.flag("Pause")) {
        var.setFlag("Pause", true);
        if (platform::DisplayObject* panel = level_.instance("walkBg"))
            level_.tweens().to(
                panel->self(),
                {500, platform::Easing::QuadOut, {{TweenProperty::Y, -500}}, {}, {}});
        if (overlay) overlay->setVisible(true);
        // Only the icon changes here, not `soundStatus_`, so resuming can still tell whether the
        // level was muted before.
        showMuteIcon(2);
        level_.stopAllSounds();
        return;
    }
    var.setFlag("Pause", false);
    if (overlay) overlay->setVisible(false);
    // A level muted before the pause keeps frame 2. Resuming restarts no stopped sound.
    if (!muted()) showMuteIcon(1);
}

void PauseAndMute::mute_fun() {
    if (!muted()) {
        soundStatus_ = 0;
        level_.stopAllSounds();
        showMuteIcon(2);
        return;
    }
    soundStatus_ = 1;
    showMuteIcon(1);
}

}  // namespace runtime
