#pragma once

#include <optional>
#include <string>

namespace platform {

// What the advertising stand-in shows over the game, as the renderer draws it: a labelled
// banner at the top centre and an interstitial over the whole stage.
struct AdView {
    std::optional<std::string> banner;
    std::optional<std::string> interstitial;
};

// Reads the shown ads of a stand-in with `shownBanner()` and `shownInterstitial()` (each an
// optional of something with a `label`), such as platform::LocalAds.
template <class Ads>
AdView adViewOf(const Ads& ads) {
    AdView view;
    if (const auto& banner = ads.shownBanner()) view.banner = banner->label;
    if (const auto& interstitial = ads.shownInterstitial()) view.interstitial = interstitial->label;
    return view;
}

}  // namespace platform
