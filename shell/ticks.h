#pragma once

#include "platform/timing/scheduler.h"

namespace shell {

// Both ticks fall due once a second and count in the same `Data.timeCount`. Tick 1 starts
// first, so in every second it makes the odd count and tick 2 the even one; all thresholds
// are even, so only tick 2 acts until a pause overlay period of an odd number of seconds
// hands the even counts to tick 1.
inline constexpr platform::Millis kTickInterval = 1000;

}  // namespace shell
