/*
 * Pins down how long the item handles of a drag stay usable. They follow the item's lifetime
 * without extending it, and a release clears the held item but leaves the pressed one. Both tests
 * drive the state object directly, with no stage or level around it.
 */
#include "runtime/level/drag_state.h"

#include <gtest/gtest.h>

namespace {

using platform::DisplayObject;
using runtime::DragState;

TEST(DragState, HandlesGoStaleWhenTheirItemLeavesTheLevel) {
    DragState drag;
    auto item = std::make_shared<DisplayObject>("jar");
    drag.pressed(*item);
    drag.hold(*item);
    drag.openedCloseUp(*item);
    EXPECT_EQ(drag.curMc(), item);
    EXPECT_EQ(drag.tempMc(), item);
    EXPECT_EQ(drag.zomMc(), item);
    EXPECT_TRUE(drag.holding());
    // The test holds the sole owning pointer, so this reset destroys the item. A handle that
    // shared ownership would keep it alive and fail the null checks.
    item.reset();
    EXPECT_EQ(drag.curMc(), nullptr);
    EXPECT_EQ(drag.tempMc(), nullptr);
    EXPECT_EQ(drag.zomMc(), nullptr);
    EXPECT_FALSE(drag.holding()) << "no release can act on an item that is gone";
}

TEST(DragState, ReleaseEndsTheHoldAndLeavesThePressedItemUntilForgotten) {
    DragState drag;
    auto item = std::make_shared<DisplayObject>("jar");
    EXPECT_FALSE(drag.busy());
    drag.pressed(*item);
    EXPECT_FALSE(drag.busy()) << "a press is busy only once it holds its item";
    drag.hold(*item);
    EXPECT_TRUE(drag.busy());
    EXPECT_TRUE(drag.draged());
    drag.release();
    EXPECT_FALSE(drag.busy());
    EXPECT_FALSE(drag.draged());
    EXPECT_EQ(drag.tempMc(), nullptr);
    EXPECT_EQ(drag.curMc(), item);
    drag.forgetPressed();
    EXPECT_EQ(drag.curMc(), nullptr);
}

}  // namespace
