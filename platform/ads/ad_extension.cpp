#include "platform/ads/ad_extension.h"

namespace platform {

std::string_view placementName(BannerPlacement placement) {
    switch (placement) {
        case BannerPlacement::TopCenter:
            return "TOP_CENTER";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check switches can warn when a new enumerator lacks a name.
    return "UNKNOWN";
}

std::string_view eventName(AdEvent event) {
    switch (event) {
        case AdEvent::Received:
            return "RECEIVED";
        case AdEvent::FailedToReceive:
            return "FAILED_TO_RECEIVE";
        case AdEvent::ScreenPresented:
            return "SCREEN_PRESENTED";
        case AdEvent::ScreenDismissed:
            return "SCREEN_DISMISSED";
        case AdEvent::LeftApplication:
            return "LEFT_APPLICATION";
        case AdEvent::RewardedVideoLoaded:
            return "REWARDED_VIDEO_LOADED";
        case AdEvent::RewardedVideoStarted:
            return "REWARDED_VIDEO_STARTED";
        case AdEvent::RewardedVideoCompleted:
            return "REWARDED_VIDEO_COMPLETED";
        case AdEvent::Rewarded:
            return "REWARDED";
    }
    return "UNKNOWN";
}

}  // namespace platform
