/*
 * Plays the part of an ad network with timers on a scheduler. Requests are logged first, then
 * start a timer whose callback updates what is shown or pending and notifies the listeners of that
 * event. A banner has one load timer, shared by showing and refreshing. An interstitial moves from
 * None through Loading to Ready, and back to None when it is shown, which is tracked apart from
 * the one on screen.
 */
#include "platform/ads/local_ads.h"

#include <algorithm>

namespace platform {

namespace {

// For example, "showBanner" with "TOP_CENTER" gives "showBanner(TOP_CENTER)"; without an argument
// the brackets stay empty.
std::string callText(std::string_view name, std::string_view argument = {}) {
    return std::string(name) + "(" + std::string(argument) + ")";
}

}  // namespace

bool LocalAds::isSupported() {
    record(callText("isSupported"));
    return supported_;
}

void LocalAds::initialise(std::string_view bannerUnitId) {
    record(callText("initialise", bannerUnitId));
    if (supported_) bannerUnitId_ = bannerUnitId;
}

void LocalAds::addListener(AdEvent event, std::string key, AdListener listener) {
    record(callText("addListener", std::string(eventName(event)) + ", " + key));
    if (!supported_) return;
    auto& entries = listeners_[event];
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    // For a known key the first listener is kept and the new one dropped.
    if (!known) entries.emplace_back(std::move(key), std::move(listener));
}

void LocalAds::showBanner(BannerPlacement placement) {
    record(callText("showBanner", placementName(placement)));
    if (!supported_) return;
    // A new banner replaces whatever was shown or still on its way.
    timers_.cancel(bannerLoad_);
    banner_.reset();
    // The unit id is copied at the time of the request, so a later initialise() does not change a
    // banner already on its way.
    bannerLoad_ = timers_.after(kLoadLatency, [this, placement, unitId = bannerUnitId_] {
        bannerArrived(placement, unitId);
    });
}

void LocalAds::destroyBanner() {
    record(callText("destroyBanner"));
    if (!supported_) return;
    timers_.cancel(bannerLoad_);
    banner_.reset();
}

void LocalAds::refreshBanner() {
    record(callText("refreshBanner"));
    // Refreshing needs a banner on screen; while the first one is still loading, this leaves that
    // load untouched.
    if (!supported_ || !banner_) return;
    // The banner stays up while its next ad is fetched.
    timers_.cancel(bannerLoad_);
    bannerLoad_ =
        timers_.after(kLoadLatency, [this] { notify(AdEvent::Received, AdFormat::Banner); });
}

std::optional<std::string> LocalAds::preloadInterstitial(std::string_view interstitialUnitId) {
    record(callText("preloadInterstitial", interstitialUnitId));
    if (!supported_) return "advertising is not supported here";
    // One interstitial is held at a time, so a second request is refused while one is loading or
    // waiting. One that is already on screen does not block the next preload.
    if (pending_ == Pending::Loading) return "an interstitial is already loading";
    if (pending_ == Pending::Ready) return "an interstitial is already loaded";
    pending_ = Pending::Loading;
    timers_.after(kLoadLatency, [this, unitId = std::string(interstitialUnitId)] {
        interstitialArrived(unitId);
    });
    return std::nullopt;
}

bool LocalAds::isInterstitialReady() {
    record(callText("isInterstitialReady"));
    return pending_ == Pending::Ready;
}

void LocalAds::showPendingInterstitial() {
    record(callText("showPendingInterstitial"));
    // Support needs no test here, since pending_ never leaves None when unsupported. If another
    // interstitial is on screen, the loaded one stays Ready for a later call.
    if (pending_ != Pending::Ready || interstitial_) return;
    // The slot is freed before the listeners hear of the showing, so one of them can preload the
    // next interstitial at once.
    pending_ = Pending::None;
    interstitial_ = ShownInterstitial{pendingUnitId_};
    interstitialClose_ = timers_.after(kInterstitialShowTime, [this] { closeInterstitial(); });
    notify(AdEvent::ScreenPresented, AdFormat::Interstitial);
}

void LocalAds::dismissInterstitial() {
    record(callText("dismissInterstitial"));
    closeInterstitial();
}

void LocalAds::notify(AdEvent event, AdFormat format, std::string message) {
    const auto found = listeners_.find(event);
    if (found == listeners_.end()) return;
    // A listener may subscribe more while it runs; it is called from a copy.
    const auto entries = found->second;
    const AdNotice notice{event, format, std::move(message)};
    for (const auto& entry : entries) entry.second(notice);
}

void LocalAds::bannerArrived(BannerPlacement placement, const std::string& unitId) {
    if (unitId.empty()) {
        notify(AdEvent::FailedToReceive, AdFormat::Banner, "no banner unit id");
        return;
    }
    banner_ = ShownBanner{placement, unitId};
    notify(AdEvent::Received, AdFormat::Banner);
}

void LocalAds::interstitialArrived(const std::string& unitId) {
    if (unitId.empty()) {
        // Back to None before the notice, so a listener can ask again from inside it.
        pending_ = Pending::None;
        notify(AdEvent::FailedToReceive, AdFormat::Interstitial, "no interstitial unit id");
        return;
    }
    pending_ = Pending::Ready;
    pendingUnitId_ = unitId;
    notify(AdEvent::Received, AdFormat::Interstitial);
}

void LocalAds::closeInterstitial() {
    if (!interstitial_) return;
    // Without this, an ad dismissed after 2000 ms would leave a timer with 3000 ms to run, and
    // that timer would close the next interstitial early.
    timers_.cancel(interstitialClose_);
    // Cleared before the notice, so a listener can show a loaded interstitial straight away.
    interstitial_.reset();
    notify(AdEvent::ScreenDismissed, AdFormat::Interstitial);
}

}  // namespace platform
