/*
 * Places a transparent and an inert part over a plain clip of the same size and checks how they
 * look and which object a press at the centre finds. A last test makes sure that both kinds refuse
 * a param.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

struct PartCase {
    const char* kind;
    double alpha;
    bool playing;
    bool takesThePress;  // else the press lands on what lies beneath
};

class LevelPart : public KindTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(LevelPart, FrameOneMakesItUnseenOrDeafToPresses) {
    auto beneath = std::make_shared<platform::Clip>("beneath");
    beneath->look().shape = platform::Shape::Rectangle;
    beneath->look().box = {0, 0, 100, 100};
    stage.addChild(beneath);
    json part =
        instanceOf(GetParam().kind, "part", json::array({picture("art", 10, 10)}), json::object());
    part["look"] = {{"shape", "rectangle"}, {"box", {0, 0, 100, 100}}};
    part["frames"] = json::array({json::object(), json::object()});
    enter(part);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->alpha(), GetParam().alpha);
    EXPECT_FALSE(clip->handCursor());
    EXPECT_EQ(clip->isPlaying(), GetParam().playing);
    platform::DisplayObject* target = stage.targetAt({50, 50});
    const bool onPart = target == clip.get() || target == child("art");
    // Together these two demand a definite owner of the press: the part with its art, or the clip
    // beneath, but not nothing.
    EXPECT_EQ(onPart, GetParam().takesThePress);
    EXPECT_EQ(target == beneath.get(), !GetParam().takesThePress);
}

// Alpha 0 still takes the press, while the inert part is fully drawn and lets it through.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelPart,
                         ::testing::Values(PartCase{"TransparentPart", 0, true, true},
                                           PartCase{"InertPart", 1, false, false}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(KindTest, TransparentAndInertPartsTakeNoParams) {
    for (const char* kind : {"TransparentPart", "InertPart"}) {
        // alpha is refused even with the value that TransparentPart sets by itself.
        const auto found = problems(instanceOf(kind, "part", json::array(), {{"alpha", 0}}));
        ASSERT_EQ(found.size(), 1u) << kind;
        EXPECT_EQ(found[0].path, "alpha");
    }
}

}  // namespace
}  // namespace kinds::testing
