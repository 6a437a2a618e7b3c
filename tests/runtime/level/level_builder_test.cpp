/*
 * Walks a level built from the arrow package as a player would, from the title through the room
 * row and a zoom view to the end. Along the way it checks what the package should have produced:
 * which navigation buttons show, where hotspots lead, what goes to the bar and how the layers are
 * stacked.
 */
#include "runtime/level/level_builder.h"

#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;

// Bears the name of its base from another namespace. The tests below use this one, which has the
// package loaded before each of them starts.
struct BuiltLevelFixture : runtime::testing::BuiltLevelFixture {
    void SetUp() override { load("arrow.json"); }
};

TEST_F(BuiltLevelFixture, TitleSetUpAndTheRoomRowComeFromThePackage) {
    EXPECT_EQ(level->currentLabel(), "start");
    EXPECT_NE(level->instance("title_art"), nullptr);
    host.advance(1);
    tapNamed("playbtn");
    EXPECT_EQ(level->currentLabel(), "p1");
    host.advance(1);
    // The first room ends the row on the left and p2 ends it on the right, so each shows only the
    // button leading to the other.
    EXPECT_FALSE(shown("left_btn"));
    EXPECT_TRUE(shown("right_btn"));
    EXPECT_FALSE(shown("back_btn"));
    tapNamed("right_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
    EXPECT_TRUE(shown("left_btn"));
    EXPECT_FALSE(shown("right_btn"));
    tapNamed("left_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
}

TEST_F(BuiltLevelFixture, HotspotOpensItsZoomViewWhoseItemsGoToTheBarAndBackReturns) {
    host.advance(1);
    tapNamed("playbtn");
    host.advance(1);
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_TRUE(level->Var().flag("code_52")) << "the view sets its clue flag on entry";
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_DOUBLE_EQ(level->Var().number("cframe1"), 14);
    tapNamed("holder1.coin1");
    EXPECT_TRUE(level->Var().flag("coin1Taken"));
    host.advance(600);
    ASSERT_EQ(level->bar().items().size(), 1u);
    EXPECT_EQ(level->bar().items()[0]->name(), "coin1");
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3") << "the room armed its hotspot again";
    EXPECT_FALSE(shown("holder1.coin1")) << "a taken item is not offered again";
}

TEST_F(BuiltLevelFixture, InterfaceObjectsLieAboveTheSceneAndTheBlackOverlayOnTop) {
    host.advance(1);
    tapNamed("playbtn");
    const auto& children = level->children();
    // Children are listed from back to front. The overlay comes last and covers the scene at alpha
    // 0, so the press on pMc1, the rearmost child, has to pass through it.
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.back()->name(), "black_mc");
    EXPECT_EQ(children.front()->name(), "pMc1");
    EXPECT_EQ(level->instance("black_mc")->alpha(), 0);
    host.advance(1);
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3") << "the black overlay lets presses through";
}

}  // namespace

namespace {

TEST_F(BuiltLevelFixture, ARemovalJustBeforeTheLevelEndLeavesNothingDangling) {
    play();
    give("coin1");
    give("coin2");
    // No time passes between these two calls, so the correction that follows a removal is still
    // pending when the level ends.
    level->remove_inv_item("coin2");
    level->gover_fun();
    EXPECT_EQ(level->currentLabel(), "gover");
    host.advance(600);  // the removal's scroll correction comes after the bar has gone
    EXPECT_EQ(level->bar().strip(), nullptr);
}

}  // namespace
