/*
 * Checks the room tabs of levels loaded from JSON: their numbering, dimming, hover glow and
 * locking, and the back button that leads from a view to its room. Each test loads a package,
 * starts a play and then moves about by tapping instances by name. One package has two open tabs,
 * while in the other tab 2 stays locked until an operation on the level opens it. A tab's state is
 * read from its frame, the alpha of its thumbnail and its mouse flags.
 */
#include "runtime/level/tab_bar_navigation.h"

#include "platform/display/text_field.h"
#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;

struct TabBarFixture : runtime::testing::BuiltLevelFixture {
    DisplayObject& tab(int k) const { return *named("bgs" + std::to_string(k)); }
    double thumbAlpha(int k) const { return named("bgs" + std::to_string(k) + ".mc")->alpha(); }
    int tabFrame(int k) const { return tab(k).asClip()->currentFrame(); }
    // Both flags have to be on, since a tab with its children enabled but itself disabled would
    // count as half open.
    bool takesInput(int k) const { return tab(k).mouseEnabled() && tab(k).mouseChildren(); }
    runtime::TabBarNavigation& navigation() const {
        // The cast is unchecked and holds because the levels loaded in these tests use tab bar
        // navigation.
        return static_cast<runtime::TabBarNavigation&>(level->navigation());
    }
};

TEST_F(TabBarFixture, TheBarNumbersItsUsableTabsAndMarksTheRestSpare) {
    load("tab_bar.json");
    play();
    // The package has two rooms with tabs, so tabs 1 and 2 get a number and the remaining three of
    // the five are marked spare.
    for (int k = 1; k <= 2; ++k) {
        const std::string tabName = "bgs" + std::to_string(k);
        EXPECT_DOUBLE_EQ(tab(k).field("num"), k);
        EXPECT_EQ(named(tabName + ".tmc.txt")->asTextField()->text(), std::to_string(k));
        EXPECT_EQ(named(tabName + ".mc")->asClip()->currentFrame(), k);
        EXPECT_TRUE(tab(k).handCursor());
        // The number must not take the mouse itself, so that a press on it counts as a press on
        // the tab.
        EXPECT_FALSE(named(tabName + ".tmc.txt")->mouseEnabled());
    }
    for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(tabFrame(k), runtime::TabBarNavigation::Spare);
        EXPECT_FALSE(takesInput(k));
        EXPECT_FALSE(tab(k).hasField("num"));
    }
    EXPECT_EQ(navigation().totalBgs, 5);
    EXPECT_EQ(navigation().availBgs, 2);
}

TEST_F(TabBarFixture, TheCurrentRoomsTabIsDimmedInTheRoomAndItsViews) {
    load("tab_bar.json");
    play();
    EXPECT_DOUBLE_EQ(thumbAlpha(1), 0.3);
    EXPECT_FALSE(takesInput(1));
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 1);
    tapNamed("bgs2");
    EXPECT_EQ(level->currentLabel(), "p2");
    tapNamed("pMc5");
    EXPECT_EQ(level->currentLabel(), "p5");
    // The view p5 belongs to room 2, so that room's tab stays dimmed and closed to input while tab
    // 1 can still be used.
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 0.3);
    EXPECT_FALSE(takesInput(2));
    EXPECT_TRUE(takesInput(1));
    tapNamed("bgs1");
    EXPECT_EQ(level->currentLabel(), "p1") << "another room's tab leaves a zoom view";
}

TEST_F(TabBarFixture, BackReturnsToTheRoomWhoseBlockHoldsTheView) {
    const struct {
        const char* room;
        const char* hotspot;
        const char* view;
    } cases[] = {{"p1", "pMc3", "p3"}, {"p1", "pMc4", "p4"}, {"p2", "pMc5", "p5"}};
    load("tab_bar.json");
    play();
    for (const auto& c : cases) {
        // Going straight to the room makes each case independent of where the previous one ended.
        level->gotoAndStop(std::string_view(c.room));
        tapNamed(c.hotspot);
        // The test stops here if the view did not open, because the back button tapped next
        // belongs to it.
        ASSERT_EQ(level->currentLabel(), c.view);
        EXPECT_TRUE(shown("back_btn"));
        tapNamed("back_btn");
        EXPECT_EQ(level->currentLabel(), c.room) << c.view;
        EXPECT_FALSE(shown("back_btn"));
    }
}

TEST_F(TabBarFixture, APressedHotspotIsArmedAgainByTheNextEntryOfItsRoom) {
    load("tab_bar.json");
    play();
    tapNamed("pMc3");
    tapNamed("back_btn");
    // The second tap works only if entering p1 again has put the handler back on the hotspot.
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p3");
}

TEST_F(TabBarFixture, ANestedViewMarksItsRoomAndHidesBack) {
    load("tab_bar.json");
    play();
    // The view is entered by its label, with no hotspot or room visited on the way, so its room
    // has to be worked out from the view alone.
    level->gotoAndStop(std::string_view("p6"));
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 0.3);
    EXPECT_DOUBLE_EQ(thumbAlpha(1), 1);
}

TEST_F(TabBarFixture, InACloseUpEveryTabIsDimmedUntilItCloses) {
    load("tab_bar.json");
    play();
    // Tapping this item in the bar opens its close-up p7 from room 1.
    host.tap(centreOf(*give("mail1")));
    ASSERT_EQ(level->currentLabel(), "p7");
    // Unlike a zoom view, the close-up closes the tabs of both rooms, so its own close button is
    // the way out.
    for (int k = 1; k <= 2; ++k) {
        EXPECT_DOUBLE_EQ(thumbAlpha(k), 0.3);
        EXPECT_FALSE(takesInput(k));
    }
    EXPECT_FALSE(shown("back_btn"));
    tapNamed("closebtn");
    EXPECT_EQ(level->currentLabel(), "p1");
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 1);
    EXPECT_TRUE(takesInput(2));
}

TEST_F(TabBarFixture, HoverGlowsUntilTheLevelIsOver) {
    load("tab_bar.json");
    play();
    host.move(centreOf(tab(2)));
    EXPECT_FALSE(tab(2).filters().empty());
    host.move({400, 100});
    EXPECT_TRUE(tab(2).filters().empty());
    level->gover_fun();
    // The end's fade holds input off; with it on, only the level end keeps the tabs still.
    level->mouse_enable_fun();
    host.move(centreOf(tab(2)));
    EXPECT_TRUE(tab(2).filters().empty());
    // The level is over but the end screen has not been reached yet, so the label still reads p1
    // and shows that the tap did nothing.
    tapNamed("bgs2");
    EXPECT_EQ(level->currentLabel(), "p1");
}

TEST_F(TabBarFixture, DollTabTwoStaysLockedUntilItsLockOpensIt) {
    load("tab_bar_view_lists.json");
    play();
    EXPECT_EQ(tabFrame(2), runtime::TabBarNavigation::Locked);
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 0.3);
    EXPECT_FALSE(takesInput(2));
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(tabFrame(k), runtime::TabBarNavigation::Spare);
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p3");
    // Entering a view refreshes the tabs, and that must not open a locked one.
    EXPECT_EQ(tabFrame(2), runtime::TabBarNavigation::Locked) << "room 1's views leave it locked";
    EXPECT_FALSE(takesInput(2));
    runtime::LevelOperations& operations = *level;  // as the room lock reaches it
    operations.unlockRoomTab(2);
    // The array is indexed by tab number, so tab 2 is the entry at index 2, and the unlock clears
    // it to 0.
    EXPECT_EQ(navigation().blockArr, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    level->gotoAndStop(std::string_view("p2"));
    EXPECT_EQ(tabFrame(2), runtime::TabBarNavigation::Normal);
    tapNamed("bgs1");
    EXPECT_EQ(level->currentLabel(), "p1");
    // Leaving room 2 gives its tab full alpha and input, which a locked tab would not get.
    EXPECT_TRUE(takesInput(2));
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 1);
}

TEST_F(TabBarFixture, DollViewListsArmTheHotspotsAndDecideBack) {
    load("tab_bar_view_lists.json");
    play();
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_DOUBLE_EQ(thumbAlpha(1), 0.3);
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
    level->unlockRoomTab(2);
    // The second visit to p3 shows that the hotspot was armed again and that back still leads to
    // room 1 with tab 2 open.
    tapNamed("pMc3");
    tapNamed("back_btn");
    level->gotoAndStop(std::string_view("p2"));
    tapNamed("pMc5");
    EXPECT_EQ(level->currentLabel(), "p5");
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
}

TEST_F(TabBarFixture, EveryGameLocksTheDollTabAgain) {
    load("tab_bar_view_lists.json");
    play();
    level->unlockRoomTab(2);
    level->gover_fun();
    // Two seconds cover the fade to the end screen; the later second covers the return to the
    // title, and the last millisecond the delayed set-up.
    host.advance(2000);
    tapNamed("playAgain");
    host.advance(1000);
    tapNamed("playbtn");
    host.advance(1);
    // The 1 at index 2 is the lock on tab 2, restored although the previous play had cleared it.
    EXPECT_EQ(navigation().blockArr, (std::vector<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(tabFrame(2), runtime::TabBarNavigation::Locked);
}

}  // namespace
