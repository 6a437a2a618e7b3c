/*
 * Opens the walkthrough of a built level through taps and a host clock that the tests advance by
 * hand, then checks where the panel, its thumb and its text come to rest. A test loads and plays a
 * level, taps named elements and lets a slide run before it reads positions. The scroll test reads
 * one drag three ways: the thumb's y, the panel's scroll percent and the content's y. Other tests
 * turn a slide half way, close the options panel and shut the level down in mid-drag.
 */
#include "runtime/level/walkthrough_panel.h"

#include <cmath>

#include "platform/display/text_field.h"
#include "runtime/level/options_panel.h"
#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;

// The arrow fixture's panel: window and content from y 60, the content 900 high behind a
// window of 340, the track from y 60 and 340 long, the thumb 40 high on its top.
struct PanelFixture : runtime::testing::BuiltLevelFixture {
    static constexpr double kTop = 60;
    static constexpr double kTrack = 340;
    // 560 px is how far the text can travel: fully scrolled, the content stands at y 60 - 560 =
    // -500.
    static constexpr double kContentRange = 900 - 340;
    // A slide ends at the first frame tick after its time is up.
    static constexpr Millis kSettled = 1050;

    // adjust goes to load, so a case can change the package before play starts. The first slide
    // has to settle before the second tap, which is for a button on the options panel that the
    // first tap brings in.
    void open(const std::function<void(runtime::LevelPackage&)>& adjust = {}) {
        load("arrow.json", adjust);
        play();
        tapNamed("walkthrough");
        host.advance(kSettled);
        tapNamed("walkBg.textBtn");
        host.advance(kSettled);
    }
    runtime::WalkthroughPanel& panel() const { return level->walkthrough(); }
    double thumbY() const { return named("walk.thumb")->y(); }
    double contentY() const { return named("walk.content")->y(); }
    // Grabs the thumb `grab` px below its top and drags it by `by`.
    void dragThumb(double grab, double by) {
        // The drag is counted from the grabbed point, so the thumb should travel by `by` whatever
        // `grab` is.
        const Rect thumb = named("walk.thumb")->stageBounds();
        const Point at{thumb.centre().x, thumb.y + grab};
        host.press(at);
        host.move({at.x, at.y + by});
        host.release({at.x, at.y + by});
    }
};

TEST_F(PanelFixture, TheTextButtonSwapsThePanelsAndThePanelShowsTheLevelsText) {
    open();
    EXPECT_DOUBLE_EQ(named("walkBg")->y(), runtime::OptionsPanel::kOutOfView);
    EXPECT_DOUBLE_EQ(named("walk")->x(), runtime::WalkthroughPanel::kInView);
    EXPECT_EQ(named("walk.content")->asTextField()->text(), package->walkthrough);
    EXPECT_EQ(named("walk.content")->mask().get(), named("walk.window"));
    EXPECT_TRUE(named("walk.thumb")->handCursor());
    EXPECT_DOUBLE_EQ(panel().topLimit, kTop);
    EXPECT_DOUBLE_EQ(panel().bottomLimit, kTop + kTrack);
    EXPECT_DOUBLE_EQ(panel().contentRange, kContentRange);
}

TEST_F(PanelFixture, TheThumbKeepsItsGripStaysOnTheTrackAndMovesTheTextInProportion) {
    const struct {
        const char* what;
        double by;
        double thumb;
    } cases[] = {
        {"10 px within the track", 10, kTop + 10},
        {"half way", kTrack / 2, kTop + kTrack / 2},
        {"above the top", -200, kTop},
        {"below the bottom", 1000, kTop + kTrack},
    };
    for (const auto& c : cases) {
        open();
        dragThumb(30, c.by);
        EXPECT_DOUBLE_EQ(thumbY(), c.thumb) << c.what;
        // Half way the thumb is at 230, so the percent is (230 - 60) / 340 = 0.5 and the content
        // stands at 60 - 0.5 * 560 = -220.
        const double percent = (c.thumb - kTop) / kTrack;
        EXPECT_DOUBLE_EQ(panel().scrollPercent, percent) << c.what;
        EXPECT_DOUBLE_EQ(contentY(), kTop - percent * kContentRange) << c.what;
    }
}

TEST_F(PanelFixture, MovesAfterTheReleaseScrollNothing) {
    open();
    dragThumb(10, 50);
    host.move({400, 300});
    EXPECT_DOUBLE_EQ(thumbY(), kTop + 50);
}

TEST_F(PanelFixture, AShortTextDoesNotScrollAndAFlatTrackDividesByNothing) {
    const struct {
        const char* what;
        double contentHeight;
        double trackHeight;
    } cases[] = {{"text shorter than its window", 200, kTrack}, {"track of no height", 900, 0}};
    for (const auto& c : cases) {
        open([&c](runtime::LevelPackage& package) {
            for (runtime::InterfaceObject& object : package.interfaceObjects) {
                if (object.element.name != "walk") continue;
                for (runtime::Element& child : object.element.children) {
                    // A 200 px text in a 340 px window would give a range of -140, and a track of
                    // no height a division by 0.
                    if (child.name == "content") child.text->box.height = c.contentHeight;
                    if (child.name == "track") child.looks.front().box.height = c.trackHeight;
                }
            }
        });
        dragThumb(10, 100);
        EXPECT_TRUE(std::isfinite(panel().scrollPercent)) << c.what;
        EXPECT_DOUBLE_EQ(contentY(), kTop) << c.what;
    }
}

TEST_F(PanelFixture, ClosingTurnsTheSlideAtOnceAndReopeningKeepsTheScroll) {
    open();
    dragThumb(10, 100);
    tapNamed("walk.closeBtn");
    host.advance(250);
    EXPECT_LT(named("walk")->x(), 0);
    EXPECT_GT(named("walk")->x(), runtime::WalkthroughPanel::kOutOfView);
    host.advance(300);
    EXPECT_DOUBLE_EQ(named("walk")->x(), runtime::WalkthroughPanel::kOutOfView);
    tapNamed("walkthrough");
    host.advance(kSettled);
    tapNamed("walkBg.textBtn");
    // 400 ms is part of the way in, so this close has to start from where the panel stands then;
    // 550 ms later it must be fully out.
    host.advance(400);
    tapNamed("walk.closeBtn");
    host.advance(550);
    EXPECT_DOUBLE_EQ(named("walk")->x(), runtime::WalkthroughPanel::kOutOfView)
        << "turned mid-slide";
    EXPECT_DOUBLE_EQ(thumbY(), kTop + 100);
}

TEST_F(PanelFixture, TheOptionsPanelsCloseButtonSendsItUp) {
    load("arrow.json");
    play();
    tapNamed("walkthrough");
    host.advance(kSettled);
    EXPECT_DOUBLE_EQ(named("walkBg")->y(), runtime::OptionsPanel::kInView);
    tapNamed("walkBg.closeBtn");
    host.advance(550);
    EXPECT_DOUBLE_EQ(named("walkBg")->y(), runtime::OptionsPanel::kOutOfView);
    // Closing the options panel must not bring the walkthrough in, as its text button does.
    EXPECT_DOUBLE_EQ(named("walk")->x(), runtime::WalkthroughPanel::kOutOfView);
}

TEST_F(PanelFixture, UnloadingDuringADragLeavesNoHandlerOnTheStage) {
    open();
    const Rect thumb = named("walk.thumb")->stageBounds();
    // No release follows, so the drag is still going on when the level shuts down, and the
    // shutdown itself has to take the move handler off the stage.
    host.press(thumb.centre());
    level->shutDown();
    host.move({thumb.centre().x, thumb.centre().y + 50});
    EXPECT_DOUBLE_EQ(thumbY(), kTop);
    EXPECT_FALSE(host.stage().hasListeners(EventType::PointerMove));
}

}  // namespace
