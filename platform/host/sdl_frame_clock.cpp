/*
 * Maps real time to game time through one offset, which moves forward after a stall.
 */
#include "platform/host/sdl_frame_clock.h"

#include <algorithm>

namespace platform {

Millis FrameClock::gameTime(std::uint64_t realNow, Millis gameNow) {
    const Millis now = static_cast<std::int64_t>(realNow) - origin_;
    // With the game at 1000 and `now` at 5000, 3750 is skipped and 1250 returned.
    const Millis skipped = now - gameNow - kMaxCatchUp;
    if (skipped <= 0) return now;
    origin_ += skipped;
    return now - skipped;
}

Millis FrameClock::until(Millis due, std::uint64_t realNow) const {
    return std::max<Millis>(0, due - (static_cast<std::int64_t>(realNow) - origin_));
}

}  // namespace platform
