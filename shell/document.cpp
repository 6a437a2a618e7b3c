#include "shell/document.h"

#include "shell/menu_clip.h"
#include "shell/pause_overlay.h"
#include "shell/ticks.h"
#include "shell/wait_clip.h"

namespace shell {

AdMobPushExample::AdMobPushExample(const ShellServices& services)
    : Clip("document", 1), services_(services), timers_(services.engine.scheduler()) {
    // The placed clips exist from here on; their frame scripts run on the first frame,
    // after the document's own, so tick 1 starts before tick 2.
    menu_ = std::make_shared<MenuClip>(*this);
    waitMc_ = std::make_shared<WaitClip>(*this);
    pauseMclip_ = std::make_shared<PauseOverlay>();
    place(1, 1, [menu = menu_] { return menu; });
    place(1, 1, [wait = waitMc_] { return wait; });
    place(1, 1, [pause = pauseMclip_] { return pause; });
    setFrameScript(1, [this] { frameScript(); });

    platform::Device& device = services_.device;
    device.setKeepAwake(true);
    device.setLandscape();
    device.addAppListener(platform::AppEvent::Activated, "actfun", [this] { actfun(); });
    device.addAppListener(platform::AppEvent::Deactivated, "deactfun", [this] { deactfun(); });
    AdMobExample1();
}

AdMobPushExample::~AdMobPushExample() {
    services_.device.removeAppListener(platform::AppEvent::Activated, "actfun");
    services_.device.removeAppListener(platform::AppEvent::Deactivated, "deactfun");
}

void AdMobPushExample::frameScript() {
    stop();
    // Every host scales the design stage to the window exactly, so there is no scale mode
    // to set here.
    data_.stageIns = self();
    timers_.every(kTickInterval, [this] { timerfun(); });
    preloadInterstitialAd();
    mainpageadscallfun();
    // The network is started a second time here; initialising it again is harmless.
    AdMobExample1();
}

void AdMobPushExample::actfun() {
    services_.device.setKeepAwake(true);
}

void AdMobPushExample::deactfun() {
    services_.sound.stopAll();
    pauseMclip_->show();
    services_.device.setKeepAwake(false);
}

}  // namespace shell
