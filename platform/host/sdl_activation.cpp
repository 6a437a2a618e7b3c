/*
 * Reduces minimise, restore and focus events to changes of a single active flag.
 */
#include "platform/host/sdl_activation.h"

namespace platform {

std::optional<AppEvent> ActivationTracker::onWindowEvent(Uint8 windowEvent) {
    bool nowActive = active_;
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            nowActive = false;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            nowActive = true;
            break;
        default:
            return std::nullopt;
    }
    // When minimising brings both MINIMIZED and FOCUS_LOST, the second finds the flag already
    // false and reports nothing.
    if (nowActive == active_) return std::nullopt;
    active_ = nowActive;
    return active_ ? AppEvent::Activated : AppEvent::Deactivated;
}

}  // namespace platform
