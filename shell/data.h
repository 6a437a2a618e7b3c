#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/display_object.h"

namespace shell {

// The shell's shared store. One instance lives in the document class; both one-second ticks
// count in it, and levels never read it.
struct Data {
    // Seconds counted by both ticks together; never reset. Only the advertising reads it.
    std::int32_t timeCount = 0;
    // The clip whose start-up script ran last.
    std::weak_ptr<platform::DisplayObject> stageIns;
};

}  // namespace shell
