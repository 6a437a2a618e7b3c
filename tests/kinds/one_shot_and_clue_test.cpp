/*
 * Takes two display kinds through repeated visits. An animation runs once to its end frame and
 * records that in a level flag, which decides whether the next visit starts at frame 1 or at the
 * end. A clue display rests its wheels on given faces and ignores presses. The level outlives the
 * clips, so flags carry over from one enter to the next.
 */
#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::IsEmpty;

json oneShot(int end = 18) {
    json animation = instanceOf("OneShotAnimation", "anim", json::array(),
                                {{"done", "weightEnd"}, {"end", end}});
    return animation;
}

class OneShotAnimationTest : public KindTest {
protected:
    OneShotAnimationTest() { level.declareFlags({"weightEnd"}); }
};

TEST_F(OneShotAnimationTest, PlaysOnceToItsEndAndSetsItsFlagWithoutTouchingInput) {
    enter(oneShot());
    EXPECT_TRUE(clip->isPlaying());
    // Entering shows frame 1, so 16 ticks reach frame 17 and one more the end, 18; the flag must
    // still be unset one frame before.
    tick(16);
    EXPECT_EQ(clip->currentFrame(), 17);
    EXPECT_FALSE(level.var.flag("weightEnd"));
    tick();
    EXPECT_EQ(clip->currentFrame(), 18);
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(level.var.flag("weightEnd"));
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(OneShotAnimationTest, LaterVisitsShowTheEndAtOnce) {
    enter(oneShot());
    playOut();
    enter(oneShot());
    EXPECT_EQ(clip->currentFrame(), 18);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(OneShotAnimationTest, LeftBeforeItsEndItPlaysAgainFromTheStart) {
    enter(oneShot());
    tick(5);
    enter(oneShot());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FALSE(level.var.flag("weightEnd"));
}

TEST_F(OneShotAnimationTest, PlaysAgainOnceItsFlagIsReset) {
    enter(oneShot());
    playOut();
    // Clears the flag the first visit set; without this the second visit would open on frame 18.
    level.var.resetVar();
    enter(oneShot());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
}

json clueDisplay(json faces, int wheels = 4, int facesPerWheel = 21) {
    json children = json::array();
    // Wheels are 40 wide and 50 apart, so a press at the centre of one does not touch its
    // neighbour.
    for (int i = 1; i <= wheels; ++i)
        children.push_back(picture(numbered("b", i), 50.0 * i, 0, facesPerWheel));
    return instanceOf("ClueDisplay", "clue", children, {{"faces", std::move(faces)}});
}

class ClueDisplayFaces : public KindTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(ClueDisplayFaces, ShowsEachWheelOnItsFaceOnEveryVisitAndIgnoresPresses) {
    const std::vector<int>& faces = GetParam();
    for (int visit = 0; visit < 2; ++visit) {
        enter(clueDisplay(faces));
        for (int i = 1; i <= 4; ++i) {
            press(numbered("b", i));
            // Two ticks give a wheel that answered the press, or was left playing, time to leave
            // its face before the check.
            tick(2);
        }
        for (int i = 1; i <= 4; ++i) {
            const platform::Clip& wheel = childClip(numbered("b", i));
            EXPECT_EQ(wheel.currentFrame(), faces[static_cast<std::size_t>(i - 1)]);
            EXPECT_FALSE(wheel.isPlaying());
            EXPECT_FALSE(wheel.handCursor());
        }
    }
    EXPECT_THAT(calls(), IsEmpty());
}

// The Workshop display of lock 1 and the Doll level's two displays.
INSTANTIATE_TEST_SUITE_P(Displays, ClueDisplayFaces,
                         ::testing::Values(std::vector<int>{1, 3, 2, 1},
                                           std::vector<int>{4, 21, 3, 11},
                                           std::vector<int>{1, 2, 3, 4}));

}  // namespace
}  // namespace kinds::testing
