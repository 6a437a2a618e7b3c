#include "shell/wait_clip.h"

#include "shell/document.h"
#include "shell/looks.h"
#include "shell/pause_overlay.h"

namespace shell {

WaitClip::WaitClip(AdMobPushExample& document) : Clip("waitMc", kFrames), document_(document) {
    place(2, kFrames, [] {
        return looks::decor("wait_bg", {300, 200, 200, 80}, looks::kShadeColor);
    });
    place(2, kFrames, [] {
        return looks::text("wait_txt", {300, 225, 200, 30}, "Please wait", 20, looks::kTitleColor);
    });
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kShowFrame, [this] { document_.showPendingInterstitial(); });
    setFrameScript(kPauseFrame, [this] { document_.pauseMclip().show(); });
    setFrameScript(kFrames, [this] { gotoAndStop(1); });
    // Clips advance before the per-frame event: the run plays from the frame after the one
    // on which frame 2 first shows.
    addListener(platform::EventType::EnterFrame, "waitRun", [this](const platform::Event&) {
        if (!startingRun_) return;
        startingRun_ = false;
        play();
    });
}

void WaitClip::startRun() {
    gotoAndStop(2);
    startingRun_ = true;
}

}  // namespace shell
