#pragma once

#include "runtime/kinds/kind_registry.h"

namespace kinds {

// Adds every puzzle clip kind of the game, with its validator and its factory.
void registerKinds(runtime::KindRegistry& registry);

}  // namespace kinds
