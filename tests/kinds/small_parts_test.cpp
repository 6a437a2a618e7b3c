/*
 * Sets five part kinds, one at a time, over a plain clip that fills the same box and checks what
 * the part's first frame did to it. Each row gives the expected visibility, alpha, hand cursor and
 * play state, and whether a press at the box's centre stops at the part or reaches the clip below.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

struct PartCase {
    const char* kind;
    bool visible;
    double alpha;
    bool handCursor;
    bool playing;
    bool takesThePress;  // else the press lands on what lies beneath
};

class SmallPart : public KindTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(SmallPart, SetsItsOnePropertyOnFrameOne) {
    auto beneath = std::make_shared<platform::Clip>("beneath");
    beneath->look().shape = platform::Shape::Rectangle;
    beneath->look().box = {0, 0, 100, 100};
    stage.addChild(beneath);
    json part =
        instanceOf(GetParam().kind, "part", json::array({picture("art", 10, 10)}), json::object());
    part["look"] = {{"shape", "rectangle"}, {"box", {0, 0, 100, 100}}};
    // With a second frame to run to, a clip left playing differs from one stopped on frame 1.
    part["frames"] = json::array({json::object(), json::object()});
    enter(part);
    EXPECT_EQ(clip->visible(), GetParam().visible);
    EXPECT_EQ(clip->alpha(), GetParam().alpha);
    EXPECT_EQ(clip->handCursor(), GetParam().handCursor);
    EXPECT_EQ(clip->isPlaying(), GetParam().playing);
    platform::DisplayObject* target = stage.targetAt({50, 50});
    const bool onPart = target == clip.get() || target == child("art");
    EXPECT_EQ(onPart, GetParam().takesThePress);
    // Rules out a press that hits nothing: one that passes the part must reach the clip beneath.
    EXPECT_EQ(target == beneath.get(), !GetParam().takesThePress);
}

// The two rows with alpha 0 differ only in the press, so being transparent doesn't by itself let a
// press through.
INSTANTIATE_TEST_SUITE_P(Kinds, SmallPart,
                         ::testing::Values(PartCase{"HandCursorPart", true, 1, true, true, true},
                                           PartCase{"SelfHidingPart", false, 1, false, true, false},
                                           PartCase{"TransparentInertPart", true, 0, false, true,
                                                    false},
                                           PartCase{"TransparentPart", true, 0, false, true, true},
                                           PartCase{"InertPart", true, 1, false, false, false}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace kinds::testing
