#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The shell only ever places its banner at the top centre.
enum class BannerPlacement { TopCenter };

enum class AdFormat { Banner, Interstitial };

// Everything the network can report. The rewarded-video kinds exist because the shell subscribes
// to them; nothing in the game asks for a rewarded video.
enum class AdEvent {
    Received,
    FailedToReceive,
    ScreenPresented,
    ScreenDismissed,
    LeftApplication,
    RewardedVideoLoaded,
    RewardedVideoStarted,
    RewardedVideoCompleted,
    Rewarded,
};

struct AdNotice {
    AdEvent event;
    AdFormat format;
    std::string message;  // why an ad failed to arrive; empty otherwise
};

using AdListener = std::function<void(const AdNotice&)>;

std::string_view placementName(BannerPlacement placement);
std::string_view eventName(AdEvent event);

// The advertising network as the shell sees it. Ads arrive on their own time and are reported
// through the listeners; the shell only asks for readiness when it wants to show one.
class AdExtension {
public:
    virtual ~AdExtension() = default;

    virtual bool isSupported() = 0;
    virtual void initialise(std::string_view bannerUnitId) = 0;

    // A listener is known by its key: adding the same key again for the same event adds nothing.
    virtual void addListener(AdEvent event, std::string key, AdListener listener) = 0;

    // A standard banner, fetched with the unit given to `initialise`, shown over the app.
    virtual void showBanner(BannerPlacement placement) = 0;
    virtual void destroyBanner() = 0;
    virtual void refreshBanner() = 0;

    // Fetches an interstitial and keeps it until it is shown; it never shows on arrival.
    // Returns why the request was refused, or nothing when it was taken.
    virtual std::optional<std::string> preloadInterstitial(std::string_view interstitialUnitId) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showPendingInterstitial() = 0;
};

}  // namespace platform
