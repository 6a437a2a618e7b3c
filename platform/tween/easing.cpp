/*
 * Turns a clamped time fraction into progress that starts at 0 and ends at 1 for each curve.
 */
#include "platform/tween/easing.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double bounceOut(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::QuadOut:
            return t * (2 - t);
        case Easing::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::Linear:
            return t;
    }
    return t;
}

}  // namespace platform
