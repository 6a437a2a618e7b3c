#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

enum class EventType {
    Press,             // pointer down on the object
    Release,           // pointer up; bubbles to the stage wherever it happens
    Click,             // down and up on the same object, after the release
    PointerOver,       // pointer entered the object or one of its children (roll-over)
    PointerOut,        // pointer left the object together with its children
    PointerMove,       // pointer moved
    PointerLeftStage,  // pointer left the window; stage only
    EnterFrame,        // once per displayed frame
};
constexpr std::size_t kEventTypeCount = static_cast<std::size_t>(EventType::EnterFrame) + 1;

const char* eventTypeName(EventType type);

struct Event {
    EventType type = EventType::Press;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    Point stagePoint;
};

using Handler = std::function<void(const Event&)>;

}  // namespace platform
