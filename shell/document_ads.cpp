#include "shell/document.h"

namespace shell {

namespace {

constexpr platform::AdEvent kSubscribedEvents[] = {
    platform::AdEvent::Received,
    platform::AdEvent::FailedToReceive,
    platform::AdEvent::ScreenPresented,
    platform::AdEvent::ScreenDismissed,
    platform::AdEvent::LeftApplication,
    platform::AdEvent::RewardedVideoLoaded,
    platform::AdEvent::RewardedVideoStarted,
    platform::AdEvent::RewardedVideoCompleted,
    platform::AdEvent::Rewarded,
};

}  // namespace

void AdMobPushExample::AdMobExample1() {
    platform::AdExtension& ads = services_.ads;
    if (!ads.isSupported()) {
        services_.engine.logger().log("AdMob won't work on this platform!");
        return;
    }
    admobVar_ = true;
    ads.initialise(bta());
    subscribeToAds();
}

void AdMobPushExample::subscribeToAds() {
    // The shell acts on no notification, failures included: it asks whether an interstitial
    // is ready when it wants to show one, and the ticks bring the next preload.
    for (const platform::AdEvent event : kSubscribedEvents)
        services_.ads.addListener(event, "AdMobPushExample", [](const platform::AdNotice&) {});
}

void AdMobPushExample::mainpageadscallfun() {
    if (!admobVar_) return;
    platform::AdExtension& ads = services_.ads;
    ads.destroyBanner();
    ads.refreshBanner();
    ads.showBanner(platform::BannerPlacement::TopCenter);
}

void AdMobPushExample::preloadInterstitialAd() {
    // A refused request is not retried: the next scheduled preload asks again.
    services_.ads.preloadInterstitial(ita());
}

void AdMobPushExample::showPendingInterstitial() {
    platform::AdExtension& ads = services_.ads;
    if (ads.isInterstitialReady()) ads.showPendingInterstitial();
}

}  // namespace shell
