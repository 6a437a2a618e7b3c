#pragma once

#include <filesystem>

#include "platform/ads/ad_extension.h"
#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/sound/sound.h"
#include "shell/level_factory.h"

namespace shell {

// What the host hands the shell. The engine's logger is the debug console.
struct ShellServices {
    platform::Engine& engine;
    platform::Device& device;
    platform::Sound& sound;
    platform::AdExtension& ads;
    LevelFactory& levels;
    // Where the level package files lie.
    std::filesystem::path assetFolder;

    LevelServices levelServices() const { return {engine, sound, device}; }
};

}  // namespace shell
