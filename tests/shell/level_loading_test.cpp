/*
 * Drives the shell's menu with clicks and clock steps to check how levels are opened, loaded,
 * shown and left again. Opening a level shows its view and a pending loader at once; the factory
 * is asked for the package on the next frame, and home throws the loader away with its level or
 * its unfinished load. Most tests use a fake factory whose shared probe counts builds, live levels
 * and activity, so a level can be checked after it is gone. The last fixture uses the real package
 * factory without a package file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/package_level_factory.h"
#include "shell_fixture.h"

namespace shell::testing {
namespace {

class LevelLoadingTest : public ShellFixture {
protected:
    void SetUp() override { launch(platform::AdSupport::Unsupported); }

    // Brings level button k into the shown slots and clicks it.
    void openThroughCarousel(int k) {
        // Each click shifts the row by one, and a button can be clicked only in the first three
        // slots: level 3 needs no shift, level 5 needs two. For levels 1 and 2 the count is
        // negative and the loop doesn't run.
        for (int shifts = 0; shifts < k - 3; ++shifts) {
            click("menu.btn2");
            // The extra 50 ms lets the move finish before the next click.
            advance(Carousel::kMoveTime + 50);
        }
        openLevel(k);
    }
    // One frame's time and 1 ms more, enough to cross the next frame boundary, where a pending
    // load completes.
    void nextFrame() { advance(platform::frameTime(1) + 1); }
    // Everything the shell itself keeps pending: its two ticks.
    static constexpr std::size_t kShellTimers = 2;
};

TEST_F(LevelLoadingTest, EachLevelButtonLoadsItsPackageIntoItsOwnLoader) {
    enterLevelSelect();
    for (int k = 1; k <= levels::kCount; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        openThroughCarousel(k);
        EXPECT_EQ(menu().currentLabel(), levels::viewLabel(k));
        // Level views follow each other from frame 3: level 1 is on frame 3, level 2 on frame 4.
        EXPECT_EQ(menu().currentFrame(), k + 2);
        ASSERT_NE(shownLoader(), nullptr);
        EXPECT_EQ(shownLoader()->name(), levels::names(k).loaderField);
        EXPECT_EQ(shownLoader(), menu().loaderField(k));
        nextFrame();
        EXPECT_EQ(levels.probe.requests.back(), levels::packageName(k));
        EXPECT_EQ(levels.probe.folders.back(), kAssetFolder);
        ASSERT_NE(shownLevel(), nullptr);
        goHome();
        EXPECT_EQ(menu().currentLabel(), "start");
        EXPECT_EQ(menu().loaderField(k)->level(), nullptr) << "a fresh, empty loader";
    }
    // One build for each button and none alive: no level was loaded twice, and each was destroyed
    // on the way home.
    EXPECT_EQ(levels.probe.built, levels::kCount);
    EXPECT_EQ(levels.probe.live, 0);
}

TEST_F(LevelLoadingTest, TheViewShowsAtOnceAndTheLevelOnTheNextFrame) {
    enterLevelSelect();
    openLevel(1);
    EXPECT_EQ(menu().currentLabel(), "s1");
    ASSERT_NE(shownLoader(), nullptr);
    EXPECT_TRUE(shownLoader()->isPending());
    EXPECT_EQ(levels.probe.built, 0);

    nextFrame();
    EXPECT_FALSE(shownLoader()->isPending());
    ASSERT_NE(shownLevel(), nullptr);
    EXPECT_EQ(levels.probe.firstFrames, 1) << "the level starts at its own first frame";
    EXPECT_TRUE(shownLevel()->root()->isOnStage());
}

TEST_F(LevelLoadingTest, OpeningALevelAgainGivesAFreshOne) {
    enterLevelSelect();
    openLevel(2);
    advance(1000);
    ASSERT_NE(shownLevel(), nullptr);
    const FakeLevel* first = shownLevel();
    // The first level must have counted well past zero, so that a zero after reopening can come
    // only from a new level.
    ASSERT_GT(first->counter(), 10);
    goHome();

    openLevel(2);
    nextFrame();
    ASSERT_NE(shownLevel(), nullptr);
    EXPECT_EQ(shownLevel()->counter(), 0);
    EXPECT_EQ(shownLevel()->timeline().currentFrame(), 1);
    EXPECT_EQ(levels.probe.built, 2);
    // Two built but one alive shows that the first was destroyed, not kept beside the second.
    EXPECT_EQ(levels.probe.live, 1);
}

TEST_F(LevelLoadingTest, HomeBeforeTheLoadCompletesCancelsIt) {
    enterLevelSelect();
    openLevel(1);
    goHome();
    // Long enough for a load that was not cancelled to reach the factory and show up in the probe.
    advance(2000);

    EXPECT_EQ(menu().currentLabel(), "start");
    EXPECT_TRUE(levels.probe.requests.empty());
    EXPECT_EQ(levels.probe.built, 0);
    EXPECT_EQ(scheduler().pendingCount(), kShellTimers);
}

TEST_F(LevelLoadingTest, HomeEndsEverythingTheLevelStarted) {
    enterLevelSelect();
    openLevel(1);
    advance(300);  // the level's timers, tween and drag are all under way
    ASSERT_NE(shownLevel(), nullptr);
    ASSERT_GT(levels.probe.timerRuns, 0);
    ASSERT_GT(levels.probe.stageEvents, 0);
    // No completion yet means that the tween is still running when home is pressed.
    ASSERT_EQ(levels.probe.tweenCompletions, 0);
    ASSERT_NE(host.stage().dragged(), nullptr);
    ASSERT_GT(scheduler().pendingCount(), kShellTimers);
    // Holding the root keeps it valid after home, so the test can see that it was taken off the
    // stage.
    const platform::DisplayPtr levelRoot = shownLevel()->root();

    goHome();
    EXPECT_EQ(host.sound().played.back(), "<stop all>");
    EXPECT_EQ(scheduler().pendingCount(), kShellTimers);
    EXPECT_EQ(host.engine().tweener().runningCount(), 0u);
    EXPECT_FALSE(stageHasListeners());
    EXPECT_EQ(host.stage().dragged(), nullptr);
    EXPECT_FALSE(levelRoot->isOnStage());
    EXPECT_EQ(levels.probe.live, 0);

    // The counts are taken after home. The taps, moves, pointer leaving and 5 seconds that follow
    // would raise them if a handler or timer of the level were left.
    const std::vector<int> activity = levels.probe.activity();
    for (platform::Point p : {platform::Point{400, 420}, {760, 60}, {400, 130}}) {
        host.tap(p);
        host.move({p.x + 5, p.y});
    }
    host.leave();
    advance(5000);
    EXPECT_EQ(menu().currentLabel(), "start");
    EXPECT_EQ(levels.probe.activity(), activity) << "nothing of the level ran after home";
}

TEST_F(LevelLoadingTest, ABrokenPackageShowsItsErrorAndHomeStillWorks) {
    // The text only has to pass through unchanged: the loader, its text field and the last log
    // line must all carry it.
    levels.error = "assets/Game1.json: scenes[2].label: no scene is labelled \"p9\"";
    enterLevelSelect();
    openLevel(1);
    nextFrame();

    ASSERT_NE(shownLoader(), nullptr);
    EXPECT_EQ(shownLoader()->errorText(), *levels.error);
    platform::DisplayObject* field = find("menu.m1.myLoader.error_txt");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->asTextField()->text(), *levels.error);
    EXPECT_TRUE(field->isOnStage() && field->visible());
    EXPECT_EQ(logger.lines.back(), *levels.error);

    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
    EXPECT_EQ(find("menu.m1"), nullptr);
}

// One way the level treats its own input; the name becomes the test name suffix.
struct HomeCase {
    const char* name;
    bool levelInputOff;
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.name;
}

class HomeAboveTheLevelTest : public LevelLoadingTest,
                              public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeAboveTheLevelTest, HomeTakesItsPressWhateverTheLevelDoesWithItsInput) {
    levels.inputOff = GetParam().levelInputOff;
    enterLevelSelect();
    openLevel(1);
    advance(500);
    ASSERT_NE(shownLevel(), nullptr);
    // Without this overlap the press could not reach the level in the first place, and the
    // unchanged press count would show nothing.
    ASSERT_TRUE(
        shownLevel()->root()->stageBounds().contains(find("menu.home")->stageBounds().centre()))
        << "the level covers the home button's place";
    const int rootPresses = levels.probe.rootPresses;

    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
    EXPECT_EQ(levels.probe.rootPresses, rootPresses) << "the press was home's, not the level's";
}

INSTANTIATE_TEST_SUITE_P(Input, HomeAboveTheLevelTest,
                         ::testing::Values(HomeCase{"LevelInputOn", false},
                                           HomeCase{"LevelInputOff", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoadingTest, HomeActsOnlyForTheShownLevel) {
    enterLevelSelect();
    openLevel(1);
    nextFrame();
    goHome();
    openLevel(3);
    nextFrame();
    const platform::DisplayObject* home = find("menu.home");
    // Each level has its own handler key on the one shared home button. A handler left from level
    // 1 would run along with level 3's on a single press.
    EXPECT_FALSE(home->hasListener(platform::EventType::Click, "homefun1"));
    EXPECT_TRUE(home->hasListener(platform::EventType::Click, "homefun3"));
    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
    EXPECT_EQ(levels.probe.live, 0);
}

TEST_F(LevelLoadingTest, TheTitleLeadsToTheLevelSelect10msAfterNext) {
    click("menu.nextbtn");
    // Counted after the first click has started the delay, so a second click that started another
    // would raise it.
    const std::size_t pending = scheduler().pendingCount();
    click("menu.nextbtn");
    EXPECT_EQ(scheduler().pendingCount(), pending) << "the handler removed itself";
    // One millisecond short of the delay the title must still show; the next one completes it.
    advance(MenuClip::kTitleDelay - 1);
    EXPECT_EQ(menu().currentFrame(), 1);
    advance(1);
    EXPECT_EQ(menu().currentLabel(), "start");
}

TEST_F(LevelLoadingTest, TheStoreLinkOpensTheStorePageAndTheLogoNothing) {
    click("menu.logo_btn.an_btn");
    EXPECT_TRUE(host.device().openedUrls.empty());
    click("menu.store_btn");
    EXPECT_EQ(host.device().openedUrls,
              std::vector<std::string>{std::string(document().android_url())});
    enterLevelSelect();
    click("menu.store_btn");
    EXPECT_EQ(host.device().openedUrls.size(), 2u);
}

class MissingPackageTest : public ShellFixture {
protected:
    void SetUp() override { launchWith(missing, platform::AdSupport::Unsupported); }
    // The registry can stay empty because loading ends at the missing file, before an element has
    // to be built. It is declared first because the factory is constructed with it.
    runtime::KindRegistry kinds;
    PackageLevelFactory missing{kinds, "https://example.org/store"};
};

TEST_F(MissingPackageTest, TheLevelViewSaysWhichFileIsMissingAndHomeWorks) {
    enterLevelSelect();
    openLevel(3);
    advance(platform::frameTime(1) + 1);

    // The player reads the package's name; the log also says where it was looked for.
    const std::string expected = "Game3.json: the level package file is missing";
    ASSERT_NE(shownLoader(), nullptr);
    EXPECT_EQ(shownLoader()->errorText(), expected);
    EXPECT_TRUE(logger.contains((kAssetFolder / "Game3.json").string() +
                                ": the level package file is missing"));
    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
    // The first failure must not be remembered in the menu: the level can be opened again and
    // reports the same error.
    openLevel(3);
    advance(platform::frameTime(1) + 1);
    EXPECT_EQ(shownLoader()->errorText(), expected) << "a fresh loader tries again";
}

}  // namespace
}  // namespace shell::testing
