#include "platform/ads/local_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// An event left out of this list would never reach the collected notices, so tests that compare
// the exact list could not see it. Its size also enters the expected length of the call log for
// the unsupported case.
constexpr AdEvent kAllEvents[] = {
    AdEvent::Received,
    AdEvent::FailedToReceive,
    AdEvent::ScreenPresented,
    AdEvent::ScreenDismissed,
    AdEvent::LeftApplication,
    AdEvent::RewardedVideoLoaded,
    AdEvent::RewardedVideoStarted,
    AdEvent::RewardedVideoCompleted,
    AdEvent::Rewarded,
};

// The message follows only when there is one: a load without a unit gives "FAILED_TO_RECEIVE
// banner: no banner unit id", a good one just "RECEIVED banner".
std::string describe(const AdNotice& notice) {
    std::string text = std::string(eventName(notice.event)) +
                       (notice.format == AdFormat::Banner ? " banner" : " interstitial");
    if (!notice.message.empty()) text += ": " + notice.message;
    return text;
}

class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override { listenToAll(ads); }

    // One key serves every event because listeners are told apart by event and key together. The
    // callback holds this fixture, so the target must not send notices after the fixture is gone.
    void listenToAll(LocalAds& target) {
        for (AdEvent event : kAllEvents)
            target.addListener(event, "test", [this](const AdNotice& notice) {
                notices.push_back(describe(notice));
            });
    }
    // Counts from the scheduler's present time, so calls add up: latency minus 1 and then 1 lands
    // exactly on the latency.
    void advance(Millis ms) { scheduler.runUntil(scheduler.now() + ms); }
    // Leaves an interstitial on screen with none of its show time used, and drops the notices of
    // its arrival and showing, so a test sees only what follows.
    void showReadyInterstitial() {
        ads.preloadInterstitial("inter-unit");
        advance(LocalAds::kLoadLatency);
        ads.showPendingInterstitial();
        notices.clear();
    }

    // Must stay above the ads member, which is built from it and, as members are destroyed in
    // reverse order, goes while the scheduler still exists.
    Scheduler scheduler;
    LocalAds ads{scheduler};
    std::vector<std::string> notices;
};

using Notices = std::vector<std::string>;

TEST_F(LocalAdsTest, ReportsSupportAsConstructed) {
    LocalAds unsupported(scheduler, AdSupport::Unsupported);
    EXPECT_TRUE(ads.isSupported());
    EXPECT_FALSE(unsupported.isSupported());
    // The query is itself logged, in the log of the object asked; the question put to the
    // fixture's ads does not show up here.
    EXPECT_EQ(unsupported.callLog(), std::vector<std::string>{"isSupported()"});
}

TEST_F(LocalAdsTest, InterstitialBecomesReadyAfterTheLatency) {
    EXPECT_EQ(ads.preloadInterstitial("inter-unit"), std::nullopt);
    advance(LocalAds::kLoadLatency - 1);
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_TRUE(notices.empty());

    advance(1);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_EQ(notices, Notices{"RECEIVED interstitial"});
    EXPECT_FALSE(ads.shownInterstitial()) << "a preload never shows on arrival";
}

TEST_F(LocalAdsTest, ShowsThePendingInterstitialOnlyOnceReady) {
    ads.preloadInterstitial("inter-unit");
    // A call made too early is not remembered. Had it shown the interstitial on arrival, the later
    // call would find nothing pending and give no SCREEN_PRESENTED.
    ads.showPendingInterstitial();
    EXPECT_FALSE(ads.shownInterstitial());

    advance(LocalAds::kLoadLatency);
    notices.clear();
    ads.showPendingInterstitial();
    ASSERT_TRUE(ads.shownInterstitial());
    EXPECT_EQ(ads.shownInterstitial()->label, "inter-unit");
    EXPECT_EQ(notices, Notices{"SCREEN_PRESENTED interstitial"});
    EXPECT_FALSE(ads.isInterstitialReady()) << "showing uses up the pending interstitial";
}

TEST_F(LocalAdsTest, InterstitialClosesItselfAfterFiveSeconds) {
    showReadyInterstitial();
    advance(LocalAds::kInterstitialShowTime - 1);
    EXPECT_TRUE(ads.shownInterstitial());

    advance(1);
    EXPECT_FALSE(ads.shownInterstitial());
    EXPECT_EQ(notices, Notices{"SCREEN_DISMISSED interstitial"});
}

TEST_F(LocalAdsTest, DismissClosesTheInterstitialOnce) {
    showReadyInterstitial();
    advance(1000);
    ads.dismissInterstitial();
    EXPECT_FALSE(ads.shownInterstitial());

    ads.dismissInterstitial();
    // The first timer had 1000 ms behind it at the dismissal, so a full show time from here runs
    // past its end; a timer left alive would have had its chance to add a second notice.
    advance(LocalAds::kInterstitialShowTime);
    EXPECT_EQ(notices, Notices{"SCREEN_DISMISSED interstitial"})
        << "neither a second click nor the timer closes it again";
}

TEST_F(LocalAdsTest, NextInterstitialGetsItsFullTimeAfterADismissal) {
    showReadyInterstitial();
    // The second one loads while the first is still up, so the first one's timer has already used
    // the load latency when the second appears. Its end would therefore come that much before the
    // second one's, inside the span checked below.
    ads.preloadInterstitial("inter-unit");
    advance(LocalAds::kLoadLatency);
    ads.dismissInterstitial();
    ads.showPendingInterstitial();

    advance(LocalAds::kInterstitialShowTime - 1);
    EXPECT_TRUE(ads.shownInterstitial()) << "the first one's timer must not close the second";
    advance(1);
    EXPECT_FALSE(ads.shownInterstitial());
}

TEST_F(LocalAdsTest, RefusesAPreloadWhileOneIsLoadingOrLoaded) {
    // An empty result means the request was accepted; a refusal returns its reason as text.
    ASSERT_EQ(ads.preloadInterstitial("inter-unit"), std::nullopt);
    EXPECT_EQ(ads.preloadInterstitial("inter-unit"), "an interstitial is already loading");
    advance(LocalAds::kLoadLatency);
    EXPECT_EQ(ads.preloadInterstitial("inter-unit"), "an interstitial is already loaded");
    EXPECT_EQ(notices, Notices{"RECEIVED interstitial"}) << "refused requests fetch nothing";

    ads.showPendingInterstitial();
    EXPECT_EQ(ads.preloadInterstitial("inter-unit"), std::nullopt)
        << "the next one may load while the last one shows";
}

TEST_F(LocalAdsTest, InterstitialWithoutUnitFailsToArrive) {
    ads.preloadInterstitial("");
    advance(LocalAds::kLoadLatency);
    EXPECT_FALSE(ads.isInterstitialReady());
    // The cause travels in the notice's message, and the failed request no longer counts as
    // loading, which is what lets the next preload through.
    EXPECT_EQ(notices, Notices{"FAILED_TO_RECEIVE interstitial: no interstitial unit id"});
    EXPECT_EQ(ads.preloadInterstitial("inter-unit"), std::nullopt) << "a failure allows a retry";
}

TEST_F(LocalAdsTest, BannerShowsAtItsPlacementAfterTheLatency) {
    // The unit given here becomes the banner's label; a showBanner without this call ends in a
    // failure notice instead.
    ads.initialise("banner-unit");
    ads.showBanner(BannerPlacement::TopCenter);
    advance(LocalAds::kLoadLatency - 1);
    EXPECT_FALSE(ads.shownBanner());

    advance(1);
    ASSERT_TRUE(ads.shownBanner());
    EXPECT_EQ(ads.shownBanner()->placement, BannerPlacement::TopCenter);
    EXPECT_EQ(ads.shownBanner()->label, "banner-unit");
    EXPECT_EQ(notices, Notices{"RECEIVED banner"});
}

TEST_F(LocalAdsTest, RefreshKeepsTheBannerAndFetchesAnew) {
    ads.initialise("banner-unit");
    ads.refreshBanner();
    advance(LocalAds::kLoadLatency);
    EXPECT_TRUE(notices.empty()) << "no banner, nothing to refresh";

    ads.showBanner(BannerPlacement::TopCenter);
    advance(LocalAds::kLoadLatency);
    // Checked both before and after the latency: the old banner has to stay up while its
    // replacement loads. The second RECEIVED is the proof that a new fetch took place.
    ads.refreshBanner();
    EXPECT_TRUE(ads.shownBanner());
    advance(LocalAds::kLoadLatency);
    EXPECT_TRUE(ads.shownBanner());
    EXPECT_EQ(notices, (Notices{"RECEIVED banner", "RECEIVED banner"}));
}

TEST_F(LocalAdsTest, DestroyRemovesTheBannerAndStopsItsLoad) {
    ads.initialise("banner-unit");
    ads.showBanner(BannerPlacement::TopCenter);
    // Comes while the load is still on its way. The advance below would bring the banner up and
    // add a RECEIVED if the load outlived it.
    ads.destroyBanner();
    advance(LocalAds::kLoadLatency);
    EXPECT_FALSE(ads.shownBanner()) << "a load in flight is dropped";
    EXPECT_TRUE(notices.empty());

    ads.showBanner(BannerPlacement::TopCenter);
    advance(LocalAds::kLoadLatency);
    ads.destroyBanner();
    EXPECT_FALSE(ads.shownBanner());
}

TEST_F(LocalAdsTest, RecreatingAShownBannerReplacesIt) {
    ads.initialise("banner-unit");
    ads.showBanner(BannerPlacement::TopCenter);
    advance(LocalAds::kLoadLatency);

    ads.destroyBanner();
    // With the banner just destroyed there is nothing to refresh, so this starts no load. The two
    // RECEIVED notices come from the two showBanner calls; a load from here would make a third.
    ads.refreshBanner();
    ads.showBanner(BannerPlacement::TopCenter);
    EXPECT_FALSE(ads.shownBanner());
    advance(LocalAds::kLoadLatency);
    EXPECT_TRUE(ads.shownBanner());
    EXPECT_EQ(notices, (Notices{"RECEIVED banner", "RECEIVED banner"}));
}

TEST_F(LocalAdsTest, BannerWithoutUnitFailsToArrive) {
    ads.showBanner(BannerPlacement::TopCenter);
    advance(LocalAds::kLoadLatency);
    EXPECT_FALSE(ads.shownBanner());
    EXPECT_EQ(notices, Notices{"FAILED_TO_RECEIVE banner: no banner unit id"});
}

TEST_F(LocalAdsTest, ListenerKeyedTwiceIsCalledOnce) {
    int calls = 0;
    const auto count = [&](const AdNotice&) { ++calls; };
    ads.addListener(AdEvent::Received, "shell", count);
    // Adding the same event and key again must not add a second call: "shell" and "other" count
    // once each, so one arrival gives 2, not 3.
    ads.addListener(AdEvent::Received, "shell", count);
    ads.addListener(AdEvent::Received, "other", count);
    ads.preloadInterstitial("inter-unit");
    advance(LocalAds::kLoadLatency);
    EXPECT_EQ(calls, 2);
}

TEST_F(LocalAdsTest, CallLogRecordsEveryCallWithItsArguments) {
    // The fixture's own ads already carries the addListener lines from SetUp, so a full comparison
    // needs an object with an empty log.
    LocalAds fresh(scheduler);
    fresh.isSupported();
    fresh.initialise("banner-unit");
    fresh.addListener(AdEvent::ScreenDismissed, "onDismissed", [](const AdNotice&) {});
    // From here on several calls find nothing to act on, such as a destroy with no banner; they
    // are logged all the same.
    fresh.destroyBanner();
    fresh.refreshBanner();
    fresh.showBanner(BannerPlacement::TopCenter);
    fresh.preloadInterstitial("inter-unit");
    fresh.isInterstitialReady();
    fresh.showPendingInterstitial();
    fresh.dismissInterstitial();
    EXPECT_EQ(fresh.callLog(), (std::vector<std::string>{
                                   "isSupported()",
                                   "initialise(banner-unit)",
                                   "addListener(SCREEN_DISMISSED, onDismissed)",
                                   "destroyBanner()",
                                   "refreshBanner()",
                                   "showBanner(TOP_CENTER)",
                                   "preloadInterstitial(inter-unit)",
                                   "isInterstitialReady()",
                                   "showPendingInterstitial()",
                                   "dismissInterstitial()",
                               }));
}

TEST_F(LocalAdsTest, UnsupportedRecordsCallsAndDoesNothing) {
    LocalAds unsupported(scheduler, AdSupport::Unsupported);
    listenToAll(unsupported);
    unsupported.initialise("banner-unit");
    unsupported.showBanner(BannerPlacement::TopCenter);
    EXPECT_EQ(unsupported.preloadInterstitial("inter-unit"), "advertising is not supported here");
    advance(LocalAds::kLoadLatency);
    EXPECT_FALSE(unsupported.isInterstitialReady());
    unsupported.showPendingInterstitial();
    unsupported.refreshBanner();
    advance(LocalAds::kLoadLatency);

    EXPECT_FALSE(unsupported.shownBanner());
    EXPECT_FALSE(unsupported.shownInterstitial());
    EXPECT_TRUE(notices.empty());
    // Nine listeners plus initialise, showBanner, preloadInterstitial, isInterstitialReady,
    // showPendingInterstitial and refreshBanner make 15. The two shown queries above leave no
    // line.
    EXPECT_EQ(unsupported.callLog().size(), std::size(kAllEvents) + 6);
    EXPECT_EQ(unsupported.callLog().back(), "refreshBanner()");
}

TEST_F(LocalAdsTest, PendingLoadsDieWithTheExtension) {
    auto shortLived = std::make_unique<LocalAds>(scheduler);
    shortLived->initialise("banner-unit");
    shortLived->showBanner(BannerPlacement::TopCenter);
    shortLived->preloadInterstitial("inter-unit");
    shortLived.reset();
    // Both a banner and an interstitial load were waiting, and the fixture's ads started none, so
    // zero means that both were cancelled. A task left behind would run in the advance below
    // against a destroyed object.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    advance(LocalAds::kLoadLatency);
}

}  // namespace
}  // namespace platform
