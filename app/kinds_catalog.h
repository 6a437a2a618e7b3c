#pragma once

#include "runtime/kinds/kind_registry.h"

namespace app {

// Every puzzle clip kind the game knows, for the package loader and the level builder.
runtime::KindRegistry gameKinds();

}  // namespace app
