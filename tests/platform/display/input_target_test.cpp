/*
 * Checks which object the stage picks as the input target at a point. The scene has three layers,
 * a full-size box beneath, a holder with art of its own, and a child covering a quarter of that
 * art, so the name that comes back tells which layer let the pointer through. The tests change
 * input switches, visibility, alpha or transforms and then ask at points whose answer depends on
 * that change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/display/container.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;

// Both the child and the holder's own art cover the first point, while only the holder's art
// covers the second; "beneath" lies under both.
constexpr Point kOnChild{25, 25};
constexpr Point kOnOwnArtOnly{75, 75};

// On the stage: "beneath" covers everything; above it "holder" has art on 0..100 and a child
// "child" on 0..50.
class InputTarget : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    std::shared_ptr<Container> holder = std::make_shared<Container>("holder");
    DisplayPtr child = box("child", {0, 0, 50, 50});

    void SetUp() override {
        stage.addChild(box("beneath", {0, 0, 800, 480}));
        // Set directly because a container has no art from its builder. The holder can then be hit
        // in its own right, apart from its child.
        testing::giveArt(*holder, {0, 0, 100, 100});
        holder->addChild(child);
        stage.addChild(holder);
    }

    // The result can be used without a null check, because the stage itself is the answer where no
    // object is hit.
    std::string targetAt(Point p) { return stage.targetAt(p)->name(); }
};

// The two switches of the holder, and the names expected at the two points.
struct SwitchCase {
    bool ownInput;
    bool childrenInput;
    const char* onChild;
    const char* onOwnArt;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << "own input " << (c.ownInput ? "on" : "off") << ", children's input "
        << (c.childrenInput ? "on" : "off");
}

class InputSwitches : public InputTarget, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(InputSwitches, DecideTheTarget) {
    holder->setMouseEnabled(GetParam().ownInput);
    holder->setMouseChildren(GetParam().childrenInput);
    EXPECT_EQ(targetAt(kOnChild), GetParam().onChild);
    EXPECT_EQ(targetAt(kOnOwnArtOnly), GetParam().onOwnArt);
}

// The own switch governs the holder's art and the children switch what lies inside it. With
// children off but own on, a hit on the child counts for the holder. With own off but children on,
// the child still answers and the bare art lets the pointer through. Only with both off does the
// whole holder drop out.
INSTANTIATE_TEST_SUITE_P(EachCombination, InputSwitches,
                         ::testing::Values(SwitchCase{true, true, "child", "holder"},
                                           SwitchCase{false, true, "child", "beneath"},
                                           SwitchCase{true, false, "holder", "holder"},
                                           SwitchCase{false, false, "beneath", "beneath"}),
                         [](const auto& info) {
                             return std::string(info.param.ownInput ? "OwnOn" : "OwnOff") +
                                    (info.param.childrenInput ? "ChildrenOn" : "ChildrenOff");
                         });

TEST_F(InputTarget, BothSwitchesOffLetThePressFallToWhatLiesBeneath) {
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    std::string pressed;
    stage.findByPath("beneath")->addListener(EventType::Press, "note",
                                             [&](const Event& e) { pressed = e.target->name(); });
    // Checks the delivered event and not just the lookup: the press must name the lower box as its
    // target.
    stage.pointerDown(kOnChild);
    EXPECT_EQ(pressed, "beneath");
}

TEST_F(InputTarget, ChildWhoseOwnInputIsOffCountsForItsParent) {
    // The child's switch takes away only its own claim; the point then belongs to the parent, not
    // to the box beneath.
    child->setMouseEnabled(false);
    EXPECT_EQ(targetAt(kOnChild), "holder");
}

TEST_F(InputTarget, OverlayWhoseOwnInputIsOffLetsPressesReachWhatItCovers) {
    DisplayPtr overlay = box("overlay", {0, 0, 800, 480});
    overlay->setMouseEnabled(false);
    overlay->setAlpha(0);
    // The overlay goes on top of the child, so it is the first thing under the pointer at each of
    // the points below.
    holder->addChild(overlay);
    EXPECT_EQ(targetAt(kOnChild), "child");
    EXPECT_EQ(targetAt(kOnOwnArtOnly), "holder");
    // The holder's own art ends at 100, so this hit can only come from the overlay's area, which
    // counts for the parent. At the child's point the child still wins, so this fallback to the
    // parent must not cut off the siblings underneath.
    EXPECT_EQ(targetAt({400, 400}), "holder");
}

TEST_F(InputTarget, HiddenObjectTakesNoInputAndNeitherDoItsChildren) {
    // Hiding the holder drops its whole branch, so the child is passed over although its own
    // visible flag is still set.
    holder->setVisible(false);
    EXPECT_EQ(targetAt(kOnChild), "beneath");
    EXPECT_EQ(targetAt(kOnOwnArtOnly), "beneath");
}

TEST_F(InputTarget, HiddenChildLeavesItsPlaceToItsParent) {
    child->setVisible(false);
    EXPECT_EQ(targetAt(kOnChild), "holder");
}

TEST_F(InputTarget, TransparentObjectStillTakesInput) {
    // Alpha changes only what is seen. An alpha of 0 must not be treated like a hidden object.
    holder->setAlpha(0);
    child->setAlpha(0);
    EXPECT_EQ(targetAt(kOnChild), "child");
    EXPECT_EQ(targetAt(kOnOwnArtOnly), "holder");
}

TEST_F(InputTarget, NothingUnderThePointerMakesTheStageTheTarget) {
    stage.removeAllChildren();
    EXPECT_EQ(stage.targetAt({400, 240}), &stage);
}

TEST_F(InputTarget, ObjectScaledToNothingTakesNoInput) {
    const struct {
        double scaleX, scaleY, rotation;
    } flattened[] = {{0, 1, 0}, {1, 0, 0}, {0, 1, 30}, {1, 0, 90}, {0, 0, 45}};
    for (const auto& c : flattened) {
        holder->setScaleX(c.scaleX);
        holder->setScaleY(c.scaleY);
        holder->setRotation(c.rotation);
        EXPECT_EQ(targetAt(kOnChild), "beneath")
            << c.scaleX << " " << c.scaleY << " " << c.rotation;
        // This point is far from the holder; a flattened object must not answer across the stage
        // either, as it could if each point were mapped to the same local spot.
        EXPECT_EQ(targetAt({700, 400}), "beneath");
    }
}

TEST_F(InputTarget, RotatedObjectIsHitWhereItIsDrawn) {
    holder->setPosition(200, 200);
    holder->setRotation(90);  // art now on x 100..200, y 200..300; the child on x 150..200
    // Going back through the turn, the stage point (175, 225) is local (25, 25) on the child,
    // (125, 275) is local (75, 75) on the holder's art, and (225, 225) is local (25, -25), outside
    // both.
    EXPECT_EQ(targetAt({200 - 25, 200 + 25}), "child");
    EXPECT_EQ(targetAt({200 - 75, 200 + 75}), "holder");
    EXPECT_EQ(targetAt({200 + 25, 200 + 25}), "beneath");
}

TEST_F(InputTarget, EmptyHolderWithoutArtTakesNoInput) {
    // The new container lies on top at the origin but has neither art nor children, so it must not
    // block the child below it.
    stage.addChild(std::make_shared<Container>("empty"));
    EXPECT_EQ(targetAt(kOnChild), "child");
}

TEST_F(InputTarget, HitFollowsTheObjectsTransform) {
    holder->setPosition(200, 100);
    holder->setScaleX(2);
    // The x scale of 2 puts the child's edge at stage x 300. The first point is local (45, 45),
    // inside the child; the next is local (55, 45), past its edge at 50 but still on the holder's
    // art.
    EXPECT_EQ(targetAt({200 + 2 * 45, 100 + 45}), "child");
    EXPECT_EQ(targetAt({200 + 2 * 55, 100 + 45}), "holder");
    EXPECT_EQ(targetAt({25, 25}), "beneath");
}

}  // namespace
}  // namespace platform
