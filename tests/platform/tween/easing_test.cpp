/*
 * Checks ease() against sampled points of each curve, then two general rules: the bounce curve
 * reaches 1 at the end of its first segment, and times outside 0 to 1 are clamped.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace platform {
namespace {

struct EasingCase {
    Easing easing;
    double t;
    double progress;
};

// GoogleTest finds this through the argument's type, so it must stay in the struct's namespace.
// Without it a failing sample would be shown as raw bytes.
void PrintTo(const EasingCase& c, std::ostream* os) {
    *os << "easing " << static_cast<int>(c.easing) << " at " << c.t;
}

class EasingCurve : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingCurve, MapsTimeToProgress) {
    // The samples follow from the formulas: QuadOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
    // CircIn at 0.8 is 1 - sqrt(1 - 0.64) = 0.4.
    EXPECT_NEAR(ease(GetParam().easing, GetParam().t), GetParam().progress, 1e-12);
}

// Bounce samples lie one in each of the four segments of the standard curve.
INSTANTIATE_TEST_SUITE_P(
    Samples, EasingCurve,
    ::testing::Values(
        EasingCase{Easing::QuadOut, 0, 0}, EasingCase{Easing::QuadOut, 0.25, 0.4375},
        EasingCase{Easing::QuadOut, 0.5, 0.75}, EasingCase{Easing::QuadOut, 1, 1},
        EasingCase{Easing::CircIn, 0, 0}, EasingCase{Easing::CircIn, 0.5, 1 - std::sqrt(0.75)},
        EasingCase{Easing::CircIn, 0.8, 0.4}, EasingCase{Easing::CircIn, 1, 1},
        EasingCase{Easing::BounceOut, 0, 0}, EasingCase{Easing::BounceOut, 0.2, 0.3025},
        EasingCase{Easing::BounceOut, 0.5, 0.765625}, EasingCase{Easing::BounceOut, 0.8, 0.94},
        EasingCase{Easing::BounceOut, 0.95, 0.98453125}, EasingCase{Easing::BounceOut, 1, 1},
        EasingCase{Easing::Linear, 0.3, 0.3}));

TEST(EasingCurve, BounceTouchesTheTopAtTheEndOfItsFirstSegment) {
    // The first segment is 7.5625 * t * t, and 7.5625 is 2.75 squared, so t = 1 / 2.75 gives 1.
    EXPECT_NEAR(ease(Easing::BounceOut, 1 / 2.75), 1, 1e-12);
}

TEST(EasingCurve, TimeOutsideTheTweenIsClamped) {
    for (Easing easing : {Easing::QuadOut, Easing::CircIn, Easing::BounceOut, Easing::Linear}) {
        EXPECT_DOUBLE_EQ(ease(easing, -0.5), 0);
        EXPECT_DOUBLE_EQ(ease(easing, 1.5), 1);
    }
}

}  // namespace
}  // namespace platform
