/*
 * Checks who controls an item's position while the inventory bar moves it. Each test sends items
 * in with inv_fun, advances the host's time, and makes sure that no leftover tween shifts the item
 * after it has settled or been lifted out.
 */
#include "runtime/level/inventory_bar.h"
#include "tests/runtime/level/level_fixture.h"

namespace {

using namespace platform;

struct BarMovesFixture : runtime::testing::LevelFixture {
    runtime::InventoryBar* bar = nullptr;

    void SetUp() override {
        build(runtime::Variant::Arrow);
        bar = &level->bar();
        bar->reset();
    }
};

TEST_F(BarMovesFixture, TheSettleStopsWhateverStillMovesTheItem) {
    auto knife = item("knife");
    bar->inv_fun(*knife);
    // Something else starts moving the item while it flies: the settle must win.
    level->tweens().to(knife, {2000, Easing::Linear, {{TweenProperty::X, 700}}, {}, {}});
    // The rival tween runs for 2000 ms, so it would still be moving the item at both checks, at
    // 501 and 1501, had the settle not stopped it.
    host.advance(501);
    EXPECT_DOUBLE_EQ(knife->x(), 80);
    host.advance(1000);
    EXPECT_DOUBLE_EQ(knife->x(), 80) << "no tween of the fly's time is left on the item";
}

TEST_F(BarMovesFixture, LiftingAnItemOutOfTheBarStopsItsMoveToItsSlot) {
    auto first = item("first");
    bar->inv_fun(*first);
    host.advance(501);
    bar->inv_fun(*item("second"));  // pushes "first" toward slot 2
    host.advance(100);
    // Lifted 100 ms into the shift, the item must keep the x it has now, while its vx field still
    // holds the second slot's position.
    bar->liftOut(*first);
    const Point lifted{first->x(), first->y()};
    host.advance(1000);
    EXPECT_DOUBLE_EQ(first->x(), lifted.x);
    EXPECT_DOUBLE_EQ(first->field("vx"), 160) << "its slot target still moved on";
}

}  // namespace
