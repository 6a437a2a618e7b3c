/*
 * Runs the launched shell on a simulated clock and compares its ad calls, with their times, to a
 * schedule worked out from timeCount. Two ticks each add one to that count every second, tick 1
 * before tick 2, and what a tick does depends on the number it has just made. Deactivating the app
 * brings up an overlay under which tick 2 counts alone, so an odd number of seconds there swaps
 * which tick makes the even numbers. Several tests use that swap to reach the wait clip, which
 * tick 1 starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell::testing {
namespace {

constexpr platform::Millis kSecond = 1000;
// The tick that starts a wait-clip run falls on a frame boundary and runs before that frame's
// tick; frame 2 shows for that frame, so the run's frames 42 and 49 come 40 and 47 frame
// ticks after it.
constexpr platform::Millis kToShowFrame = platform::frameTime(40);
constexpr platform::Millis kToPauseFrame = platform::frameTime(47);

class AdScheduleTest : public ShellFixture {
protected:
    // The argument is read from the document, so the expected text follows the value the shell
    // itself uses.
    std::string preload() const {
        return "preloadInterstitial(" + std::string(document().ita()) + ")";
    }
    // A show is two calls at the same moment: the readiness query and, when the answer is yes, the
    // show itself. After a no, the query stands alone in the log, as at 15 s on the unsupported
    // network.
    std::vector<AdCall> show(platform::Millis at) const {
        return {{at, "isInterstitialReady()"}, {at, "showPendingInterstitial()"}};
    }
    // Brings up the overlay, which holds tick 1 back until resume() clicks its back button.
    void deactivate() { host.device().notify(platform::AppEvent::Deactivated); }
    void resume() { click("pauseMclip.back_btn"); }
};

// Tick 2 makes 2n in second n, so 15 s is count 30, 30 s is count 60 and 210 s is count 420. At
// 210 s and 420 s the show takes the place of the preload that the 30 s rhythm would otherwise put
// there.
TEST_F(AdScheduleTest, TickTwoShowsAt15sPreloadsEvery30sAndShowsEvery210s) {
    launch();
    std::vector<AdCall> expected = show(15 * kSecond);
    for (int second : {30, 60, 90, 120, 150, 180})
        expected.push_back({second * kSecond, preload()});
    for (const AdCall& call : show(210 * kSecond)) expected.push_back(call);
    for (int second : {240, 270, 300, 330, 360, 390})
        expected.push_back({second * kSecond, preload()});
    for (const AdCall& call : show(420 * kSecond)) expected.push_back(call);
    expected.push_back({450 * kSecond, preload()});

    std::vector<AdCall> calls;
    bool overlayEverShown = false;
    // Steps of one second let the count and the overlay be checked at every second, where one long
    // advance would show only the end state.
    for (int second = 1; second <= 450; ++second) {
        for (const AdCall& call : adCallsUntil(second * kSecond)) calls.push_back(call);
        overlayEverShown = overlayEverShown || overlay().isShown();
        ASSERT_EQ(document().data().timeCount, 2 * second);
    }
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(overlayEverShown) << "tick 1 makes only odd counts, so the wait clip never plays";
    // Only tick 1 logs this line, once per run, which gives 450 lines for 900 counts.
    EXPECT_EQ(linesLogged("111"), 450);
}

TEST_F(AdScheduleTest, TheFirstInterstitialShowsAt15s) {
    launch();
    // One millisecond early nothing may show yet, which pins the moment from both sides.
    advanceTo(15 * kSecond - 1);
    EXPECT_FALSE(ads->shownInterstitial());
    advanceTo(15 * kSecond);
    EXPECT_TRUE(ads->shownInterstitial());
}

TEST_F(AdScheduleTest, AnOddOverlayPeriodHandsTheEvenCountsToTickOne) {
    launch();
    // The half second keeps the switch away from the whole seconds on which the ticks run, so no
    // tick falls on the moment of the change. The count here is 200.
    advanceTo(100 * kSecond + 500);
    deactivate();
    advanceTo(103 * kSecond + 500);  // tick 2 counted alone three times: 201, 202, 203
    ASSERT_EQ(document().data().timeCount, 203);
    resume();

    // Tick 1 now makes 2n - 4 in second n: the preload at 240 and the wait clip at 300,
    // which shows the ready interstitial at its frame 42 and the overlay at its frame 49.
    const platform::Millis runStart = 152 * kSecond;
    // The list starts at 122 s because adCallsUntil gives just the calls made during its own
    // advance, not the earlier ones from the first 100 seconds.
    std::vector<AdCall> expected{{122 * kSecond, preload()}};
    for (const AdCall& call : show(runStart + kToShowFrame)) expected.push_back(call);
    // Stops one millisecond before frame 49, when the interstitial is already up but the overlay
    // is not.
    EXPECT_EQ(adCallsUntil(runStart + kToPauseFrame - 1), expected);
    EXPECT_TRUE(document().waitMc().isRunning());
    EXPECT_TRUE(ads->shownInterstitial());
    EXPECT_FALSE(overlay().isShown());

    advanceTo(runStart + kToPauseFrame);
    EXPECT_TRUE(overlay().isShown());
    advanceTo(runStart + platform::frameTime(48));
    EXPECT_FALSE(document().waitMc().isRunning()) << "frame 50 sends the clip back to rest";
}

TEST_F(AdScheduleTest, TheWaitClipShowsEachFrameOfItsRunForOneFrame) {
    launch();
    advanceTo(500);
    deactivate();
    advanceTo(1500);  // tick 1 makes the even counts from now on
    resume();
    const platform::Millis runStart = 21 * kSecond;  // tick 1 makes 40 and starts the run
    advanceTo(runStart - 1);
    ASSERT_FALSE(document().waitMc().isRunning());
    // The run starts on frame 2, so 0 frame ticks in shows frame 2 and 47 ticks in shows frame 49.
    // The 48th tick reaches frame 50, whose script ends the run.
    for (int ticks = 0; ticks <= 47; ++ticks) {
        advanceTo(runStart + platform::frameTime(ticks));
        EXPECT_EQ(document().waitMc().currentFrame(), 2 + ticks) << ticks << " frames in";
    }
    advanceTo(runStart + platform::frameTime(48));  // frame 50's script sends it to rest
    EXPECT_FALSE(document().waitMc().isRunning());
}

TEST_F(AdScheduleTest, TickOnePlaysTheWaitClipAtCount40WhenItMakesTheEvenCounts) {
    launch();
    advanceTo(500);
    deactivate();
    advanceTo(1500);  // one lone run of tick 2
    resume();

    // Tick 1 makes 2n - 2 in second n; tick 2's 30 and 60 are odd now and do nothing.
    const platform::Millis runStart = 21 * kSecond;
    EXPECT_EQ(adCallsUntil(runStart + kToPauseFrame), show(runStart + kToShowFrame));
    EXPECT_EQ(document().data().timeCount, 43) << "both ticks counted in second 22";
    EXPECT_TRUE(overlay().isShown());
}

TEST_F(AdScheduleTest, TickOneNeitherCountsNorStopsSoundsWhileTheOverlayShows) {
    launch();
    // Baselines are taken after the overlay is up; the checks below compare differences, so what
    // happened in the first ten seconds doesn't matter.
    advanceTo(10 * kSecond + 500);
    deactivate();
    const int count = document().data().timeCount;
    const int stops = host.sound().stopAllCount;
    const int prints = linesLogged("111");

    // Ten seconds of tick 2 alone add ten counts and ten sound stops, but no "111" line.
    advanceTo(20 * kSecond + 500);
    EXPECT_EQ(document().data().timeCount, count + 10);
    EXPECT_EQ(host.sound().stopAllCount, stops + 10);
    EXPECT_EQ(linesLogged("111"), prints);

    // With both ticks back, five seconds add ten more counts and ten more stops, and five lines
    // from tick 1.
    resume();
    advanceTo(25 * kSecond + 500);
    EXPECT_EQ(document().data().timeCount, count + 20);
    EXPECT_EQ(host.sound().stopAllCount, stops + 20);
    EXPECT_EQ(linesLogged("111"), prints + 5);
}

TEST_F(AdScheduleTest, OpeningALevelRecreatesTheBannerAndHomeLeavesIt) {
    launch();
    enterLevelSelect();
    // The first banner has to finish loading, or its disappearance below would prove nothing.
    advance(platform::LocalAds::kLoadLatency);
    ASSERT_TRUE(ads->shownBanner());
    const std::size_t before = ads->callLog().size();

    openLevel(2);
    // The part of the log added by opening the level. It is copied, so later calls can't change
    // it.
    const std::vector<std::string> entry(ads->callLog().begin() + static_cast<long>(before),
                                         ads->callLog().end());
    EXPECT_EQ(entry, (std::vector<std::string>{"destroyBanner()", "refreshBanner()",
                                               "showBanner(TOP_CENTER)"}));
    EXPECT_FALSE(ads->shownBanner()) << "the old banner went at once";
    // The replacement is requested at once but appears only after the load latency.
    advance(platform::LocalAds::kLoadLatency);
    ASSERT_TRUE(ads->shownBanner());

    const std::size_t atHome = ads->callLog().size();
    goHome();
    EXPECT_EQ(ads->callLog().size(), atHome);
    EXPECT_TRUE(ads->shownBanner());
}

TEST_F(AdScheduleTest, AnUnsupportedNetworkGetsNoBannerCallsButStillCounts) {
    launch(platform::AdSupport::Unsupported);
    enterLevelSelect();
    openLevel(1);
    advanceTo(30 * kSecond);

    EXPECT_FALSE(document().admobVar());
    EXPECT_EQ(linesLogged("AdMob won't work on this platform!"), 2);
    const std::vector<std::string> expected{
        "isSupported()",
        preload(),
        "isSupported()",
        preload(),
        "isInterstitialReady()",  // 15 s
        preload(),                // 30 s
    };
    EXPECT_EQ(ads->callLog(), expected);
    // Two counts a second for 30 seconds; the missing ad support slows neither tick.
    EXPECT_EQ(document().data().timeCount, 60);
    EXPECT_EQ(host.sound().stopAllCount, 60) << "every counting tick stops the sounds";
}

}  // namespace
}  // namespace shell::testing
