#pragma once

#include <SDL.h>

#include <optional>

#include "platform/device/device.h"

namespace platform {

// Turns window events into the app's activated and deactivated events, one per change:
// minimising or losing focus deactivates, restoring or regaining focus activates. The app
// starts active, so the first focus of the window says nothing.
class ActivationTracker {
public:
    std::optional<AppEvent> onWindowEvent(Uint8 windowEvent);

private:
    bool active_ = true;
};

}  // namespace platform
