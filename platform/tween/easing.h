#pragma once

namespace platform {

enum class Easing { QuadOut, CircIn, BounceOut, Linear };

// Maps elapsed fraction t in [0, 1] to progress.
double ease(Easing easing, double t);

}  // namespace platform
