#pragma once

#include <memory>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/timing/scheduler.h"
#include "shell/data.h"
#include "shell/settings.h"
#include "shell/shell_services.h"

namespace shell {

class MenuClip;
class PauseOverlay;
class WaitClip;

// The document class, root of every shell clip. Its timeline has one frame, which holds the
// menu, the wait clip and the shell pause overlay; it runs the advertising and tick 1.
class AdMobPushExample final : public platform::Clip {
public:
    explicit AdMobPushExample(const ShellServices& services);
    ~AdMobPushExample() override;

    // Advertising start-up, banner re-creation, interstitial preload and show-if-ready.
    void AdMobExample1();
    void mainpageadscallfun();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    // The ad network reported itself supported and was initialised.
    bool admobVar() const { return admobVar_; }
    std::string_view bta() const { return settings::kBannerUnitId; }
    std::string_view ita() const { return settings::kInterstitialUnitId; }
    std::string_view android_url() const { return settings::kStoreUrl; }

    // Application activated and deactivated.
    void actfun();
    void deactfun();

    MenuClip& menu() const { return *menu_; }
    PauseOverlay& pauseMclip() const { return *pauseMclip_; }
    WaitClip& waitMc() const { return *waitMc_; }
    Data& data() { return data_; }
    const ShellServices& services() const { return services_; }

private:
    void frameScript();
    // Tick 1, once a second.
    void timerfun();
    void subscribeToAds();

    ShellServices services_;
    Data data_;
    bool admobVar_ = false;
    std::shared_ptr<MenuClip> menu_;
    std::shared_ptr<WaitClip> waitMc_;
    std::shared_ptr<PauseOverlay> pauseMclip_;
    platform::TimerScope timers_;
};

}  // namespace shell
