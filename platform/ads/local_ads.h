#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/ad_extension.h"
#include "platform/timing/scheduler.h"

namespace platform {

enum class AdSupport { Supported, Unsupported };

// Stands in for the ad network on the desktop and in tests. It draws nothing: a renderer reads
// what is shown from `shownBanner` and `shownInterstitial`. Ads arrive after a short delay on
// the virtual clock, an interstitial closes on a click (`dismissInterstitial`) or by itself,
// and every call lands in the call log. An unsupported one records its calls and does nothing.
class LocalAds final : public AdExtension {
public:
    static constexpr Millis kLoadLatency = 500;
    static constexpr Millis kInterstitialShowTime = 5000;

    struct ShownBanner {
        BannerPlacement placement;
        std::string label;
    };
    struct ShownInterstitial {
        std::string label;
    };

    explicit LocalAds(Scheduler& scheduler, AdSupport support = AdSupport::Supported)
        : supported_(support == AdSupport::Supported), timers_(scheduler) {}

    bool isSupported() override;
    void initialise(std::string_view bannerUnitId) override;
    void addListener(AdEvent event, std::string key, AdListener listener) override;
    void showBanner(BannerPlacement placement) override;
    void destroyBanner() override;
    void refreshBanner() override;
    std::optional<std::string> preloadInterstitial(std::string_view interstitialUnitId) override;
    bool isInterstitialReady() override;
    void showPendingInterstitial() override;

    // The host calls this on a click while an interstitial shows.
    void dismissInterstitial();

    const std::optional<ShownBanner>& shownBanner() const { return banner_; }
    const std::optional<ShownInterstitial>& shownInterstitial() const { return interstitial_; }
    const std::vector<std::string>& callLog() const { return callLog_; }

private:
    enum class Pending { None, Loading, Ready };

    void record(std::string call) { callLog_.push_back(std::move(call)); }
    void notify(AdEvent event, AdFormat format, std::string message = {});
    void bannerArrived(BannerPlacement placement, const std::string& unitId);
    void interstitialArrived(const std::string& unitId);
    void closeInterstitial();

    const bool supported_;
    std::string bannerUnitId_;
    std::optional<ShownBanner> banner_;
    TimerHandle bannerLoad_;
    Pending pending_ = Pending::None;
    std::string pendingUnitId_;
    std::optional<ShownInterstitial> interstitial_;
    TimerHandle interstitialClose_;
    std::map<AdEvent, std::vector<std::pair<std::string, AdListener>>> listeners_;
    std::vector<std::string> callLog_;
    // Last, so its timers are cancelled before the state they touch goes away.
    TimerScope timers_;
};

}  // namespace platform
