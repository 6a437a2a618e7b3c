#pragma once

#include <cstdint>

#include "platform/timing/scheduler.h"

namespace platform {

// The game's time on the real clock (milliseconds, as SDL counts them). After a stall (the
// machine slept, a debugger held the program) the game goes on from where it was, at most
// kMaxCatchUp behind, rather than racing through every frame it missed with the window frozen.
class FrameClock {
public:
    static constexpr Millis kMaxCatchUp = 250;

    // Game time `gameNow` is real time `realNow`.
    FrameClock(Millis gameNow, std::uint64_t realNow)
        : origin_(static_cast<std::int64_t>(realNow) - gameNow) {}

    // The game time to advance to at real time `realNow`, the game being at `gameNow`.
    Millis gameTime(std::uint64_t realNow, Millis gameNow);
    // Real milliseconds until game time `due` (0 when it is already due).
    Millis until(Millis due, std::uint64_t realNow) const;

private:
    std::int64_t origin_;
};

}  // namespace platform
