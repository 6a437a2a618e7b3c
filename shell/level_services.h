#pragma once

#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/sound/sound.h"

namespace shell {

// What a loaded level may use of the app. Everything it starts through these must be owned
// by its LevelHandle, so that unloading ends it.
struct LevelServices {
    platform::Engine& engine;  // the shared stage, clock, tweens and log
    platform::Sound& sound;
    platform::Device& device;
};

}  // namespace shell
