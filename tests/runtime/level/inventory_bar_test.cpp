/*
 * Exercises the inventory bar: the flight of a new item, the slot layout, removal and scrolling.
 * An item enters through inv_fun, flies for about 500 ms with input off and settles in slot one,
 * pushing the older ones along by one slot width; a removal closes the gap again. Flights and
 * corrections run on the host's clock, so tests advance it past their end before reading
 * positions, while scrolling is stepped by hand. The level comes from a bare fixture and a bar
 * geometry instead of a loaded package.
 */
#include "runtime/level/inventory_bar.h"

#include "tests/runtime/level/level_fixture.h"

namespace {

using namespace platform;
using runtime::BarGeometry;
using runtime::InventoryBar;
using runtime::Variant;

struct BarFixture : runtime::testing::LevelFixture {
    InventoryBar* bar = nullptr;

    void SetUp() override { start({80, 9, false}); }

    // Builds a new level, so the bar pointer has to be fetched again, and a test may call this
    // several times. The geometry gives the slot width, the number of visible slots and whether
    // items are set upright: {80, 9, false} puts slot one at x 80 and slot two at 160.
    void start(BarGeometry geometry) {
        runtime::LevelSettings settings;
        settings.bar = geometry;
        build(Variant::Arrow, settings);
        bar = &level->bar();
        bar->reset();
        bar->wireArrows();
    }

    // Takes items one after another, each settling before the next.
    void take(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            bar->inv_fun(*item(name));
            host.advance(501);
        }
    }

    // The cast truncates, so an item still sliding at 159.9 would read as 159. Compare slots only
    // after the slides have had time to finish.
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        for (const auto& listed : bar->items())
            out.push_back(listed->name() + "@" + std::to_string(static_cast<int>(listed->x())));
        return out;
    }
};

TEST_F(BarFixture, FlyKeepsInputOffUntilTheSettleAndLandsInSlotOne) {
    auto knife = item("knife");
    knife->setRotation(30);
    bar->inv_fun(*knife);
    EXPECT_FALSE(level->inputOn());
    EXPECT_EQ(knife->parent(), bar->barContainer()) << "the item leaves its scene at once";
    host.advance(250);
    EXPECT_LT(knife->y(), 200) << "the arc rises above the start point first";
    EXPECT_FALSE(bar->isListed(*knife));
    host.advance(251);
    EXPECT_TRUE(level->inputOn());
    EXPECT_EQ(knife->parent(), strip.get());
    EXPECT_DOUBLE_EQ(knife->x(), 80);
    EXPECT_DOUBLE_EQ(knife->alpha(), 1);
    EXPECT_NEAR(knife->width(), 50, 1e-9);
    EXPECT_DOUBLE_EQ(knife->rotation(), 30);
    EXPECT_TRUE(knife->handCursor());
}

TEST_F(BarFixture, UprightGeometryStraightensTheItem) {
    // Replaces the level made by SetUp. The upright flag is what turns 45 degrees into 0 here,
    // where the test above keeps its 30.
    start({100, 6, true});
    auto plank = item("plank");
    plank->setRotation(45);
    bar->inv_fun(*plank);
    host.advance(501);
    EXPECT_DOUBLE_EQ(plank->rotation(), 0);
    EXPECT_DOUBLE_EQ(plank->x(), 100);
}

TEST_F(BarFixture, NewItemsPushTheOlderOnesAwayFromSlotOne) {
    take({"a", "b", "c"});
    host.advance(600);
    // The list runs from oldest to newest while positions run the other way: c came last and has
    // slot one at 80, and a has been pushed twice to 240.
    EXPECT_EQ(slots(), (std::vector<std::string>{"a@240", "b@160", "c@80"}));
}

TEST_F(BarFixture, RemovalMovesOnlyTheOlderItemsOneSlotTowardSlotOne) {
    // Older items lie further from slot one, so only they have a gap to close. Removing b moves a
    // from 240 to 160 and leaves c at 80.
    const struct {
        const char* removed;
        std::vector<std::string> after;
    } cases[] = {
        {"c", {"a@160", "b@80"}},
        {"a", {"b@160", "c@80"}},
        {"b", {"a@160", "c@80"}},
    };
    for (const auto& c : cases) {
        start({80, 9, false});
        take({"a", "b", "c"});
        bar->remove_inv_item(c.removed);
        host.advance(600);
        EXPECT_EQ(slots(), c.after) << "removing " << c.removed;
        EXPECT_EQ(level->instance(c.removed), nullptr);
    }
}

TEST_F(BarFixture, RemovingAnUnknownNameChangesNothingAndSchedulesNothing) {
    take({"a"});
    // A scroll correction queued for a name that is not in the bar would show up as one more
    // pending task.
    const auto pending = host.engine().scheduler().pendingCount();
    bar->remove_inv_item("axe");
    EXPECT_EQ(host.engine().scheduler().pendingCount(), pending);
    EXPECT_EQ(bar->items().size(), 1u);
}

TEST_F(BarFixture, ScrollingIsClampedToTheItemsBeyondTheVisibleSlots) {
    const struct {
        int items;
        double lowest;
    } cases[] = {{3, 0}, {9, 0}, {10, -80}, {12, -240}};
    // The limit is one slot width for each item beyond the ninth: twelve items give -(12 - 9) * 80
    // = -240, and up to nine give 0.
    for (const auto& c : cases) {
        start({80, 9, false});
        for (int i = 0; i < c.items; ++i) take({("item" + std::to_string(i)).c_str()});
        host.move(level->instance("invMc.Lbtn")->stageBounds().centre());
        EXPECT_TRUE(bar->moved);
        // The vx field holds the scroll target and x eases toward it. A hundred steps bring the
        // target exactly to its limit, while x only comes close, hence its tolerance.
        for (int frame = 0; frame < 100; ++frame) bar->scrollStep();
        EXPECT_DOUBLE_EQ(strip->field("vx"), c.lowest) << c.items << " items";
        EXPECT_NEAR(strip->x(), c.lowest, 1e-3);
        host.move({400, 100});
        EXPECT_FALSE(bar->moved);
        EXPECT_TRUE(level->instance("invMc.Lbtn")->filters().empty());
    }
}

// Scrolling may stop between two slots: an item moved past an arrow goes out of sight at the
// arrow's inner edge rather than showing half under it.
TEST_F(BarFixture, TheStripShowsOnlyBetweenTheArrows) {
    // The fixture has already wired the arrows once. A second wiring that added another mask would
    // raise the child count checked below.
    bar->wireArrows();
    ASSERT_NE(strip->mask(), nullptr);
    const Rect window = strip->mask()->stageBounds();
    EXPECT_DOUBLE_EQ(window.x, 30);
    EXPECT_DOUBLE_EQ(window.right(), 770);
    EXPECT_DOUBLE_EQ(window.y, 400);
    EXPECT_DOUBLE_EQ(window.bottom(), 460);
    EXPECT_EQ(bar->barContainer()->numChildren(), 4u) << "one window however often it is wired";
    auto knife = item("knife");
    bar->inv_fun(*knife);
    host.advance(501);
    EXPECT_EQ(host.stage().targetAt(knife->stageBounds().centre()), knife.get())
        << "the window takes no press: the item under it does";
}

TEST_F(BarFixture, RemovalWhileScrolledEasesBackOneSlotAfterTheCorrection) {
    for (int i = 0; i < 11; ++i) take({("item" + std::to_string(i)).c_str()});
    // Eleven items overrun the nine slots by two, so -160 is the furthest scroll. Ten remain after
    // the removal and allow only -80, but the target must not change until 501 ms have passed.
    strip->setField("vx", -160);
    bar->remove_inv_item("item10");
    host.advance(500);
    EXPECT_DOUBLE_EQ(strip->field("vx"), -160);
    host.advance(1);
    EXPECT_DOUBLE_EQ(strip->field("vx"), -80);
}

TEST_F(BarFixture, ASecondFlyWaitsForTheFirstSoBothGetTheirOwnSlots) {
    bar->inv_fun(*item("a"));
    host.advance(100);
    bar->inv_fun(*item("b"));
    // At 601 ms the first item has settled and the second, asked for at 100, is still on its way.
    // Input must not come back in the gap between the two flights.
    host.advance(501);
    EXPECT_FALSE(level->inputOn()) << "input stays off until the last item settles";
    host.advance(1000);
    EXPECT_TRUE(level->inputOn());
    EXPECT_EQ(slots(), (std::vector<std::string>{"a@160", "b@80"}));
}

TEST_F(BarFixture, AnItemStillFlyingWhenThePlayEndsNeverReachesTheBar) {
    take({"a"});
    bar->inv_fun(*item("b"));
    // The second item is not in the strip yet, so clearing the strip alone would let it land in
    // the emptied bar later. Its flight has to be ended as well.
    bar->removeAllItems();
    host.advance(600);
    EXPECT_TRUE(bar->items().empty());
    EXPECT_EQ(strip->numChildren(), 1u) << "only the strip's own art is left";
}

}  // namespace
