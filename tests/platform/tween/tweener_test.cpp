/*
 * Drives the tweener with a clock moved by hand and reads the results off a display object. Each
 * test starts tweens through a scope, steps time with at(), and compares property values and the
 * completions noted in the journal. Covered are easing, one tween taking over a property from
 * another, completion callbacks, cancelling by scope, targets that disappear, and curved paths.
 */
#include "platform/tween/tweener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/timing/scheduler.h"
#include "tests/platform/display/scene_builders.h"
#include "tests/platform/tween/tween_requests.h"

namespace platform {
namespace {

using testing::box;
using testing::curved;
using testing::eased;
using testing::Journal;
using testing::thenRun;
using testing::tween;

class Tweens : public ::testing::Test {
protected:
    Scheduler clock;
    Tweener tweener{clock};
    TweenScope scope{tweener};
    Journal journal;
    // The start values matter to the expected numbers below: position (0, 0), width 50, height 20.
    DisplayPtr item = box("item", {0, 0, 50, 20});

    // The clock has to move first, because update() places the tweens according to the clock's
    // time. In the other order each check would see the values of the step before.
    void at(Millis time) {
        clock.runUntil(time);
        tweener.update();
    }
};

TEST_F(Tweens, DefaultEasingIsQuadraticEaseOut) {
    scope.to(item, tween(1000, {{TweenProperty::X, 100}}));
    at(250);
    // A quarter of the time gives a progress of 1 - 0.75 * 0.75 = 0.4375, so x is 43.75 of 100.
    EXPECT_DOUBLE_EQ(item->x(), 43.75);
    at(500);
    EXPECT_DOUBLE_EQ(item->x(), 75);
    at(1000);
    EXPECT_DOUBLE_EQ(item->x(), 100);
}

TEST_F(Tweens, NamedEasingShapesTheMove) {
    scope.to(item, eased(Easing::BounceOut, tween(1000, {{TweenProperty::Y, 100}})));
    at(500);
    EXPECT_DOUBLE_EQ(item->y(), 76.5625);
}

TEST_F(Tweens, StraightMoveOfBothCoordinates) {
    item->setPosition(10, 20);
    scope.to(item,
             eased(Easing::Linear, tween(400, {{TweenProperty::X, 110}, {TweenProperty::Y, -20}})));
    // A quarter of the way: x is 10 + 100 / 4 = 35 and y is 20 - 40 / 4 = 10.
    at(100);
    EXPECT_DOUBLE_EQ(item->x(), 35);
    EXPECT_DOUBLE_EQ(item->y(), 10);
}

TEST_F(Tweens, NewTweenOfAPropertyTakesOverFromTheCurrentValueAndTheRestGoesOn) {
    scope.to(item, thenRun(journal.note("first done"),
                           eased(Easing::Linear, tween(1000, {{TweenProperty::X, 100},
                                                              {TweenProperty::Alpha, 0}}))));
    at(500);
    ASSERT_DOUBLE_EQ(item->x(), 50);

    scope.to(item, thenRun(journal.note("second done"),
                           eased(Easing::Linear, tween(500, {{TweenProperty::X, 0}}))));
    // The second tween began at 500 from x = 50 and is halfway to 0, hence 25. The first tween
    // lost x but still drives alpha, which is three quarters of the way from 1 to 0.
    at(750);
    EXPECT_DOUBLE_EQ(item->x(), 25);
    EXPECT_DOUBLE_EQ(item->alpha(), 0.25);
    at(1000);
    EXPECT_DOUBLE_EQ(item->x(), 0);
    EXPECT_DOUBLE_EQ(item->alpha(), 0);
    // The first tween completes too, since it kept one property to the end. Both finish at 1000,
    // and their order is left open.
    EXPECT_THAT(journal.entries, ::testing::UnorderedElementsAre("first done", "second done"));
}

TEST_F(Tweens, CompletionRunsOnceWithTheFinalValuesInPlace) {
    // The callback records x as it finds it, which shows that the final value is written before
    // the completion runs.
    scope.to(item, thenRun([this] { journal.entries.push_back(std::to_string(item->x())); },
                           tween(300, {{TweenProperty::X, 30}})));
    at(200);
    EXPECT_TRUE(journal.entries.empty());
    // This step overshoots the end at 300. The value must still be exactly 30, and the next update
    // must not run the completion again.
    at(400);
    at(600);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{std::to_string(30.0)}));
    EXPECT_FALSE(tweener.isTweening(*item));
}

TEST_F(Tweens, CompletionMayStartTheNextTween) {
    const auto back = [this] {
        scope.to(item, thenRun(journal.note("back"),
                               eased(Easing::Linear, tween(100, {{TweenProperty::X, 0}}))));
    };
    scope.to(item, thenRun(back, eased(Easing::Linear, tween(100, {{TweenProperty::X, 100}}))));
    at(100);
    // The completion has already started the way back inside this update, yet x still shows the
    // end value of the first tween.
    EXPECT_DOUBLE_EQ(item->x(), 100);
    // The way back counts from 100, so it is halfway here: 100 - 50 = 50.
    at(150);
    EXPECT_DOUBLE_EQ(item->x(), 50);
    at(200);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"back"}));
}

TEST_F(Tweens, CancelledScopeStopsItsTweensWithoutCompletion) {
    TweenScope visit(tweener);
    DisplayPtr other = box("other", {0, 0, 10, 10});
    visit.to(item, thenRun(journal.note("visit done"),
                           eased(Easing::Linear, tween(1000, {{TweenProperty::X, 100}}))));
    scope.to(other, thenRun(journal.note("other done"),
                            eased(Easing::Linear, tween(1000, {{TweenProperty::X, 100}}))));
    at(500);

    visit.cancelAll();
    at(1000);

    // Cancelling leaves the property where the tween had brought it at 500; it neither jumps to
    // the end nor returns to the start.
    EXPECT_DOUBLE_EQ(item->x(), 50);
    EXPECT_DOUBLE_EQ(other->x(), 100);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"other done"}));
}

TEST_F(Tweens, EndedScopeStopsItsTweens) {
    {
        TweenScope visit(tweener);
        visit.to(item, thenRun(journal.note("visit done"), tween(1000, {{TweenProperty::X, 100}})));
    }
    at(1000);
    // No update ran while the scope lived, so x never left its start value.
    EXPECT_DOUBLE_EQ(item->x(), 0);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(tweener.runningCount(), 0u);
}

TEST_F(Tweens, TweenOfAnObjectThatIsGoneEndsQuietly) {
    scope.to(item, thenRun(journal.note("done"), tween(100, {{TweenProperty::X, 100}})));
    // Gives up the fixture's reference while the tween is pending. The tween can only end quietly
    // if the tweener does not keep the object alive itself.
    item.reset();
    at(200);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(tweener.runningCount(), 0u);
}

struct PathCase {
    Millis time;
    double x, y, width, height, alpha;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.time << " ms";
}

// Tweens already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BezierPath : public Tweens, public ::testing::WithParamInterface<PathCase> {};

// From (0, 0) through the control point (100, 200) to (200, 0); size and alpha change
// linearly with the same progress.
TEST_P(BezierPath, FollowsTheCurveWithSizeAndAlphaOnTheSameProgress) {
    // With progress p and start (0, 0), each coordinate is 2(1 - p)p * control + p * p * end. At p
    // = 0.25, x is 37.5 + 12.5 = 50 and y is 75 + 0 = 75, while width is 50 + 100 * 0.25 = 75.
    scope.to(item,
             curved({100, 200}, eased(Easing::Linear, tween(1000, {{TweenProperty::X, 200},
                                                                   {TweenProperty::Y, 0},
                                                                   {TweenProperty::Width, 150},
                                                                   {TweenProperty::Height, 60},
                                                                   {TweenProperty::Alpha, 0}}))));
    at(GetParam().time);
    EXPECT_NEAR(item->x(), GetParam().x, 1e-9);
    EXPECT_NEAR(item->y(), GetParam().y, 1e-9);
    EXPECT_NEAR(item->width(), GetParam().width, 1e-9);
    EXPECT_NEAR(item->height(), GetParam().height, 1e-9);
    EXPECT_NEAR(item->alpha(), GetParam().alpha, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Progress, BezierPath,
                         ::testing::Values(PathCase{250, 50, 75, 75, 30, 0.75},
                                           PathCase{500, 100, 100, 100, 40, 0.5},
                                           PathCase{1000, 200, 0, 150, 60, 0}));

TEST_F(Tweens, BezierPathUsesTheEasedProgress) {
    scope.to(item, curved({100, 200}, tween(1000, {{TweenProperty::X, 200},
                                                   {TweenProperty::Y, 0},
                                                   {TweenProperty::Width, 150}})));
    // Half the time is a progress of 0.75 under the default easing. So x is 0.375 * 100 + 0.5625 *
    // 200 = 150, y is 0.375 * 200 = 75, and width is 50 + 75 = 125.
    at(500);
    EXPECT_NEAR(item->x(), 150, 1e-9);
    EXPECT_NEAR(item->y(), 75, 1e-9);
    EXPECT_NEAR(item->width(), 125, 1e-9);
}

}  // namespace
}  // namespace platform
