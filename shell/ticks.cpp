/*
 * Two timer handlers advance one shared counter, stop all sounds and start an ad step when the new
 * count meets a threshold. The document's handler does nothing, not even count, while the pause
 * overlay shows.
 */
#include "shell/document.h"
#include "shell/menu_clip.h"
#include "shell/pause_overlay.h"
#include "shell/wait_clip.h"

namespace shell {

void AdMobPushExample::timerfun() {
    if (pauseMclip_->isShown()) return;
    services_.engine.logger().log("111");
    const std::int32_t count = ++data_.timeCount;
    services_.sound.stopAll();
    // 300 is also a multiple of 60, so the rarer case is tested first.
    if (count % 300 == 0)
        waitMc_->startRun();
    else if (count % 60 == 0)
        preloadInterstitialAd();
    else if (count == 40)
        waitMc_->startRun();
}

void MenuClip::timerfun() {
    const std::int32_t count = ++document_.data().timeCount;
    document_.services().sound.stopAll();
    // Counts 60, 120 and so on preload an ad, but 420 shows one; tested second, it would only
    // preload.
    if (count % 420 == 0)
        document_.showPendingInterstitial();
    else if (count % 60 == 0)
        document_.preloadInterstitialAd();
    else if (count == 30)
        document_.showPendingInterstitial();
}

}  // namespace shell
