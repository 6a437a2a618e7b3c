#pragma once

#include <string>

#include "platform/device/device.h"
#include "platform/log/logger.h"
#include "platform/sound/sound.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"

namespace runtime {

// What the app hands every level it loads: the shared clock, tweens, sound, device and log,
// and the store link that the more-games buttons open.
struct LevelContext {
    platform::Scheduler& scheduler;
    platform::Tweener& tweener;
    platform::Sound& sound;
    platform::Device& device;
    platform::Logger& logger;
    std::string storeLink;
};

}  // namespace runtime
