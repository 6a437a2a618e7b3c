/*
 * Checks where display objects end up on the stage: their bounds through scale and rotation, their
 * place after a change of parent, their path during a drag, and the scale that a new width or
 * height gives them. The tree cases build a few objects with the scene builders and compare the
 * outcome with coordinates worked out by hand. The overlap cases need no stage and run from a
 * table of rectangle pairs, each pair tried in both orders.
 */
#include "platform/display/geometry.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/container.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::container;

// Compares with a small tolerance, because a position that went through a rotation or a division
// by a scale need not land exactly on a whole number.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

void expectPoint(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// The leading :: is needed: inside namespace platform a plain testing means platform::testing,
// where the scene builders live, and not the gtest namespace.
class Geometry : public ::testing::Test {
protected:
    RecordingLogger logger;
    // Built from the logger, so it has to stay declared after it; members are initialised in
    // declaration order.
    Stage stage{logger};
};

TEST_F(Geometry, StageBoundsIncludeHiddenChildren) {
    auto holder = container("holder", {100, 50});
    holder->setScaleX(2);
    holder->setScaleY(2);
    holder->addChild(box("shown", {0, 0, 10, 10}));
    DisplayPtr hidden = box("hidden", {0, 0, 10, 10}, {20, 30});
    hidden->setVisible(false);
    holder->addChild(hidden);
    stage.addChild(holder);

    // The shown box covers 100..120 by 50..70 and the hidden one 140..160 by 110..130. Their union
    // is 60 wide and 80 high, so the hidden child still counts. Without it the result would be 20
    // by 20.
    expectRect(holder->stageBounds(), {100, 50, 60, 80});
    expectRect(hidden->stageBounds(), {140, 110, 20, 20});
}

TEST_F(Geometry, ChildWithoutArtAddsNothingToTheBounds) {
    auto holder = container("holder", {100, 50});
    holder->addChild(box("art", {0, 0, 10, 10}, {5, 5}));
    // Counting this slot as a bare point at stage (400, 250) would stretch the holder's bounds far
    // beyond the art. An object with nothing to draw has to be left out of the union, not added as
    // an empty rectangle.
    holder->addChild(container("empty slot", {300, 200}));
    stage.addChild(holder);

    expectRect(holder->stageBounds(), {105, 55, 10, 10});
    // The width follows the same rule: only the art from 5 to 15 counts, which gives 10.
    EXPECT_DOUBLE_EQ(holder->width(), 10);
}

TEST_F(Geometry, StageBoundsFollowRotation) {
    DisplayPtr turned = box("turned", {0, 0, 20, 10}, {100, 100});
    turned->setRotation(90);
    stage.addChild(turned);
    // With y pointing down, a turn of 90 degrees takes a local (x, y) to (-y, x). The 20 by 10 art
    // therefore covers -10..0 by 0..20 around the registration point at (100, 100), and width and
    // height trade places.
    expectRect(turned->stageBounds(), {90, 100, 10, 20});
}

struct OverlapCase {
    const char* what;
    Rect a;
    Rect b;
    bool overlap;
};

// Found by gtest through the argument's namespace, so a failing case is reported by its
// description and not as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.what;
}

class BoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlap, NeedsPositiveArea) {
    // Overlap has to be symmetric, so each pair is asked both ways round.
    EXPECT_EQ(GetParam().a.overlaps(GetParam().b), GetParam().overlap);
    EXPECT_EQ(GetParam().b.overlaps(GetParam().a), GetParam().overlap);
}

// Touching is not overlapping: the shared area must be greater than zero. The zero width case lies
// strictly inside the other box, at x 5 between 0 and 10, so comparing edges alone would accept
// it. The sliver shares just 0.5 by 0.5 and still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOverlap,
    ::testing::Values(OverlapCase{"sharing an edge", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
                      OverlapCase{"sharing a corner", {0, 0, 10, 10}, {10, 10, 5, 5}, false},
                      OverlapCase{"apart", {0, 0, 10, 10}, {30, 30, 5, 5}, false},
                      OverlapCase{"zero width inside", {0, 0, 10, 10}, {5, 0, 0, 10}, false},
                      OverlapCase{"a sliver", {0, 0, 10, 10}, {9.5, 9.5, 5, 5}, true},
                      OverlapCase{"one inside the other", {0, 0, 10, 10}, {2, 2, 2, 2}, true}),
    [](const auto& info) {
        // Gtest does not accept spaces in a parameter name, so "sharing an edge" becomes
        // "sharinganedge". The descriptions must stay distinct once their spaces are gone.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Geometry, ReparentKeepsTheStagePositionAndPutsTheChildOnTop) {
    auto from = container("from", {100, 50});
    from->setScaleX(2);
    from->setScaleY(2);
    DisplayPtr item = box("item", {0, 0, 10, 10}, {10, 10});
    from->addChild(item);
    auto to = container("to", {300, 0});
    to->setScaleX(0.5);
    to->setScaleY(0.5);
    to->addChild(box("first", {0, 0, 10, 10}));
    to->addChild(box("second", {0, 0, 10, 10}));
    stage.addChild(from);
    stage.addChild(to);

    // Before the move the item's origin is at 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70 on the
    // stage. To stay there it needs a new local position under the other parent: (120 - 300) / 0.5
    // = -360 and 70 / 0.5 = 140.
    reparent(*item, *to);

    EXPECT_EQ(item->parent(), to.get());
    EXPECT_EQ(to->children().back(), item);
    EXPECT_EQ(from->numChildren(), 0u);
    expectPoint(item->localToStage({0, 0}), {120, 70});
    expectPoint({item->x(), item->y()}, {-360, 140});
}

TEST_F(Geometry, ReparentInsideTheSameParentOnlyRaisesTheChild) {
    auto holder = container("holder", {5, 5});
    DisplayPtr item = box("item", {0, 0, 10, 10}, {10, 20});
    holder->addChild(item);
    holder->addChild(box("above", {0, 0, 10, 10}));
    stage.addChild(holder);

    // The parent stays the same, so the local position must come through untouched; only the order
    // among the siblings changes, and the item ends up live on the stage.
    reparent(*item, *holder);

    EXPECT_EQ(holder->children().back(), item);
    expectPoint({item->x(), item->y()}, {10, 20});
    EXPECT_TRUE(item->isLive());
}

TEST_F(Geometry, ReparentCanKeepTheLocalPositionInstead) {
    auto to = container("to", {300, 0});
    DisplayPtr item = box("item", {0, 0, 10, 10}, {10, 10});
    stage.addChild(item);
    stage.addChild(to);

    // With false the local (10, 10) is kept as it is, so the object jumps on the stage to wherever
    // the new parent puts it, here (310, 10).
    reparent(*item, *to, false);

    expectPoint({item->x(), item->y()}, {10, 10});
    expectPoint(item->localToStage({0, 0}), {310, 10});
}

TEST_F(Geometry, DragKeepsTheRegistrationPointOnThePointer) {
    auto holder = container("holder", {100, 100});
    holder->setScaleX(2);
    holder->setScaleY(0.5);
    DisplayPtr item = box("item", {-20, -20, 40, 40}, {5, 5});
    holder->addChild(item);
    stage.addChild(holder);
    // The drag takes its starting point from the pointer position the stage last heard of, so the
    // press has to come before startDrag.
    stage.pointerDown({130, 110});

    // The registration point snaps to the pointer at once: it was at (110, 102.5) and goes to
    // (130, 110), with no grab offset kept. The art reaches 20 to each side of that point, so
    // using its corner instead would show up here.
    stage.startDrag(*item);
    expectPoint(item->localToStage({0, 0}), {130, 110});
    stage.pointerMove({400, 300});
    expectPoint(item->localToStage({0, 0}), {400, 300});
    // Releasing the pointer moves the object once more but does not end the drag; that takes
    // stopDrag.
    stage.pointerUp({410, 310});
    expectPoint(item->localToStage({0, 0}), {410, 310});
    EXPECT_EQ(stage.dragged(), item.get());

    stage.stopDrag();
    stage.pointerMove({10, 10});
    expectPoint(item->localToStage({0, 0}), {410, 310});
    EXPECT_EQ(stage.dragged(), nullptr);
}

TEST_F(Geometry, WidthAndHeightScaleTheObjectAndCoverItsChildren) {
    auto holder = container("holder");
    holder->addChild(box("left", {0, 0, 10, 10}));
    holder->addChild(box("right", {30, 0, 10, 20}));
    EXPECT_DOUBLE_EQ(holder->width(), 40);
    EXPECT_DOUBLE_EQ(holder->height(), 20);

    // Setting a size changes the scale, measured against the unscaled extent of the children: 80 /
    // 40 = 2 across and 10 / 20 = 0.5 down. The gap between the two boxes belongs to the width.
    holder->setWidth(80);
    holder->setHeight(10);

    EXPECT_DOUBLE_EQ(holder->scaleX(), 2);
    EXPECT_DOUBLE_EQ(holder->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(holder->width(), 80);
}

}  // namespace
}  // namespace platform
