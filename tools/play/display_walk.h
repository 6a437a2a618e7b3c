#pragma once

#include <string>

#include "platform/display/container.h"

namespace play {

// Whether the object and every one of its ancestors are visible.
bool showsOnStage(const platform::DisplayObject& object);

// The object's place for a message: its names from below `root` down to it.
std::string pathOf(const platform::DisplayObject& object, const platform::DisplayObject& root);

// Visits every descendant of `node`, parents before their children.
template <typename Visit>
void forEachBelow(platform::DisplayObject& node, const Visit& visit) {
    const platform::Container* container = node.asContainer();
    if (!container) return;
    for (const platform::DisplayPtr& child : container->children()) {
        visit(*child);
        forEachBelow(*child, visit);
    }
}

}  // namespace play
