#pragma once

namespace runtime {

class SceneTimeline;

// The options panel's pause and mute buttons. Pause is the level's `Pause` flag, which the
// clock reads; mute is `soundStatus`, 1 with sound and 0 without, and the panel's `mute`
// clip shows it (frame 1 with sound, 2 without or while paused).
class PauseAndMute {
public:
    explicit PauseAndMute(SceneTimeline& level) : level_(level) {}

    void pause_fun();
    void mute_fun();
    int soundStatus() const { return soundStatus_; }
    bool muted() const { return soundStatus_ == 0; }
    // The title: every visit starts with the sound on.
    void soundOn() { soundStatus_ = 1; }
    // Init: the mute icon shows the sound as it stands.
    void showSoundStatus();

private:
    void showMuteIcon(int frame);

    SceneTimeline& level_;
    int soundStatus_ = 1;
};

}  // namespace runtime
