/*
 * Plays the level from arrow_list.json by tapping its controls and checks, after each move, which
 * view is current and which of the three controls are visible.
 */
#include "runtime/level/arrow_list_navigation.h"

#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;

struct ArrowListFixture : runtime::testing::BuiltLevelFixture {
    void SetUp() override {
        load("arrow_list.json");
        play();
    }
    // The order is back, left, right; the expected lists below are read in that order.
    std::vector<bool> controls() const {
        return {shown("back_btn"), shown("left_btn"), shown("right_btn")};
    }
};

TEST_F(ArrowListFixture, ArrowsWalkTheRowWithoutWrapping) {
    EXPECT_EQ(controls(), (std::vector<bool>{false, false, true}));
    tapNamed("right_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
    EXPECT_EQ(controls(), (std::vector<bool>{false, true, false}));
    tapNamed("left_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
}

TEST_F(ArrowListFixture, HotspotsOpenTheirViewOnEveryVisitAndBackFollowsTheLists) {
    // The second round shows that the hotspot still works after its view has been opened and left
    // once.
    for (int visit = 0; visit < 2; ++visit) {
        tapNamed("hit3");
        EXPECT_EQ(level->currentLabel(), "p3");
        EXPECT_EQ(controls(), (std::vector<bool>{true, false, false}));
        tapNamed("back_btn");
        EXPECT_EQ(level->currentLabel(), "p1");
    }
    tapNamed("right_btn");
    tapNamed("hit4");
    EXPECT_EQ(level->currentLabel(), "p4");
    // From p4 the way back leads to p2, whereas p3 above led back to p1.
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
}

TEST_F(ArrowListFixture, TheCloseUpHidesEveryControlAndBackThereDoesNothing) {
    level->gotoAndStop(std::string_view("p5"));
    EXPECT_EQ(controls(), (std::vector<bool>{false, false, false}));
    // Called directly because the back control is hidden in this view. The cast is unchecked and
    // relies on this level using the arrow list navigation.
    static_cast<runtime::ArrowListNavigation&>(level->navigation()).backFunc();
    EXPECT_EQ(level->currentLabel(), "p5");
}

}  // namespace
