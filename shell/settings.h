#pragma once

#include <string_view>

// The shell's configured values. They are constants of the build: the game reads no
// configuration files, options or environment variables.
namespace shell::settings {

// Advertising unit identifiers handed to the ad network.
inline constexpr std::string_view kBannerUnitId = "escape-rooms-banner-unit";
inline constexpr std::string_view kInterstitialUnitId = "escape-rooms-interstitial-unit";

// The maker's store page, opened by the shell's store-link button.
inline constexpr std::string_view kStoreUrl = "https://store.example.com/escape-rooms";

// Level packages sit in the asset folder as "<name><extension>", e.g. "Game3.json".
inline constexpr std::string_view kPackageExtension = ".json";

}  // namespace shell::settings
