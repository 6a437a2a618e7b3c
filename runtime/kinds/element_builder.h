#pragma once

#include "platform/display/display_object.h"
#include "runtime/kinds/kind_registry.h"

namespace runtime {

// Builds the display object of an element: a text field, a kind instance through the
// registry, or a clip with its keyframe looks and its children. Nothing runs yet: the
// timeline that places the result enters its first frame.
platform::DisplayPtr buildElement(ElementHandle element, const KindRegistry& kinds,
                                  LevelOperations& level);
// For an element that belongs to no package: what is built keeps a copy of it.
platform::DisplayPtr buildElement(const Element& element, const KindRegistry& kinds,
                                  LevelOperations& level);

}  // namespace runtime
