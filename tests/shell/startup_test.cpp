/*
 * Checks how the shell starts and how it answers the device: the order of its ad calls, the order
 * of its two one-second ticks, and what deactivation, activation and the overlay's back button
 * change. Each test launches a fresh shell through the fixture and moves its clock by hand, so
 * states can be read just before and just after an event. The last two tests put a level on the
 * stage first, to see its sound and its presses under the overlay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell::testing {
namespace {

using Calls = std::vector<std::string>;

// Gives the eleven calls of one start-up of the ads: the support query, the initialisation and
// nine listeners, in that order. The log holds this run twice, so both expectations are built here
// and a new event needs adding only once.
Calls startUpCalls(std::string_view bannerUnit) {
    Calls calls{"isSupported()", "initialise(" + std::string(bannerUnit) + ")"};
    for (const char* event : {"RECEIVED", "FAILED_TO_RECEIVE", "SCREEN_PRESENTED",
                              "SCREEN_DISMISSED", "LEFT_APPLICATION", "REWARDED_VIDEO_LOADED",
                              "REWARDED_VIDEO_STARTED", "REWARDED_VIDEO_COMPLETED", "REWARDED"})
        calls.push_back("addListener(" + std::string(event) + ", AdMobPushExample)");
    return calls;
}

class StartupTest : public ShellFixture {};

// The whole log is compared, not a part of it, so an extra, missing or moved call fails the test.
TEST_F(StartupTest, BuildsAndRunsTheFirstFrameInOrder) {
    launch();
    const std::string bta(document().bta());
    const std::string preload = "preloadInterstitial(" + std::string(document().ita()) + ")";
    Calls expected = startUpCalls(bta);  // construction
    expected.push_back(preload);         // the document's frame script
    for (const char* call : {"destroyBanner()", "refreshBanner()", "showBanner(TOP_CENTER)"})
        expected.push_back(call);
    // The entire start-up runs again after the banner calls, listeners included, before the second
    // preload.
    for (const std::string& call : startUpCalls(bta)) expected.push_back(call);
    expected.push_back(preload);  // the menu's title script, after the document's
    EXPECT_EQ(ads->callLog(), expected);

    EXPECT_TRUE(document().admobVar());
    EXPECT_TRUE(host.device().keepAwake);
    EXPECT_TRUE(host.device().landscape);
    EXPECT_EQ(document().data().stageIns.lock().get(), &menu()) << "the menu's script ran last";
    EXPECT_EQ(document().data().timeCount, 0);
    EXPECT_EQ(menu().currentFrame(), 1);
    EXPECT_FALSE(overlay().isShown());
    EXPECT_FALSE(document().waitMc().isRunning());
    EXPECT_EQ(scheduler().pendingCount(), 4u)
        << "two ticks, the banner's and the interstitial's fetch";
}

TEST_F(StartupTest, TickOneRunsFirstInEverySecond) {
    launch();
    // Tick 1 prints before it counts: running first, it always finds an even count.
    std::vector<int> countsAtPrint;
    // Stopping 1 ms short of the second reads the count before either tick has run. For second 2
    // that is 2 at 1999 ms, and at 2000 ms there is one new line and a count of 4.
    for (int second = 1; second <= 5; ++second) {
        const std::size_t before = logger.lines.size();
        advanceTo(second * 1000 - 1);
        const int countBefore = document().data().timeCount;
        advanceTo(second * 1000);
        ASSERT_EQ(logger.lines.size(), before + 1);
        EXPECT_EQ(logger.lines.back(), "111");
        countsAtPrint.push_back(countBefore);
        EXPECT_EQ(document().data().timeCount, countBefore + 2);
    }
    EXPECT_EQ(countsAtPrint, (std::vector<int>{0, 2, 4, 6, 8}));
}

enum class Step { Deactivate, Activate, Resume };

// One row of the table: the steps to play and the state expected after the last of them.
// soundStops is a total over the whole sequence, not the effect of the last step.
struct DeviceCase {
    const char* name;
    std::vector<Step> steps;
    bool overlayShown;
    bool keepAwake;
    int soundStops;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the bytes of
// the struct when a case fails.
void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class DeviceEventsTest : public ShellFixture, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceEventsTest, DriveTheOverlayAndIdleMode) {
    launch();
    for (Step step : GetParam().steps) {
        if (step == Step::Deactivate) host.device().notify(platform::AppEvent::Deactivated);
        if (step == Step::Activate) host.device().notify(platform::AppEvent::Activated);
        if (step == Step::Resume) click("pauseMclip.back_btn");
    }
    EXPECT_EQ(overlay().isShown(), GetParam().overlayShown);
    EXPECT_EQ(host.device().keepAwake, GetParam().keepAwake);
    EXPECT_EQ(host.sound().stopAllCount, GetParam().soundStops);
}

// Activation restores keepAwake but leaves the overlay up; only Resume hides it. Deactivate then
// Activate thus ends with both true and one stop, while each further Deactivate adds a stop even
// when the overlay already shows. The names also become test name suffixes, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DeviceEventsTest,
    ::testing::Values(
        DeviceCase{"ActivationAlone", {Step::Activate}, false, true, 0},
        DeviceCase{"Deactivation", {Step::Deactivate}, true, false, 1},
        DeviceCase{"ActivationKeepsTheOverlay", {Step::Deactivate, Step::Activate}, true, true, 1},
        DeviceCase{"SecondDeactivation", {Step::Deactivate, Step::Deactivate}, true, false, 2},
        DeviceCase{"Resume", {Step::Deactivate, Step::Activate, Step::Resume}, false, true, 1},
        DeviceCase{"ResumeThenDeactivateAgain",
                   {Step::Deactivate, Step::Resume, Step::Deactivate},
                   true,
                   false,
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeing the click as the last entry first proves that the stop entry comes from the deactivation
// and not from opening the level.
TEST_F(StartupTest, DeactivationCutsALevelsSoundAtOnce) {
    launch();
    enterLevelSelect();
    openLevel(1);
    advance(100);
    ASSERT_NE(shownLevel(), nullptr);
    ASSERT_EQ(host.sound().played.back(), "click");

    host.device().notify(platform::AppEvent::Deactivated);
    EXPECT_EQ(host.sound().played.back(), "<stop all>");
}

TEST_F(StartupTest, OverlayTakesPressesButDoesNotPauseTheLevel) {
    launch();
    enterLevelSelect();
    openLevel(1);
    advance(100);
    host.device().notify(platform::AppEvent::Deactivated);
    const int framesBefore = levels.probe.clipFrames;
    const int pressesBefore = levels.probe.rootPresses;

    // One press aims at home and one at the level's own area. The 500 ms then give a press that
    // slipped through time to show, and give the level's clips time to advance.
    goHome();
    host.tap({600, 300});
    advance(500);
    EXPECT_EQ(menu().currentLabel(), "s1") << "home lies beneath the overlay";
    EXPECT_EQ(levels.probe.rootPresses, pressesBefore);
    EXPECT_GT(levels.probe.clipFrames, framesBefore) << "the level runs on beneath the overlay";

    // The same goHome now works, which shows that the overlay alone had held it back.
    click("pauseMclip.back_btn");
    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
}

}  // namespace
}  // namespace shell::testing
