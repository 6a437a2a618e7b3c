#pragma once

#include "platform/display/clip.h"

namespace shell {

class AdMobPushExample;

// The 50-frame run that leads into an interstitial: frame 1 is rest, frames 2 to 50 one
// run at the app's frame rate. It shows an interstitial if one is ready near its end and
// leaves the shell pause overlay showing.
class WaitClip final : public platform::Clip {
public:
    static constexpr int kFrames = 50;
    static constexpr int kShowFrame = 42;
    static constexpr int kPauseFrame = 49;

    explicit WaitClip(AdMobPushExample& document);

    // Frame 2 shows for one frame: a run started by a tick that falls on a frame boundary is
    // not advanced by that same instant's frame tick.
    void startRun();
    bool isRunning() const { return currentFrame() != 1; }

private:
    AdMobPushExample& document_;
    bool startingRun_ = false;
};

}  // namespace shell
