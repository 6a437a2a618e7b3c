#pragma once

#include "runtime/kinds/kind_registry.h"

namespace kinds::testing {

// A stand-in for the Doll level's PieceSlot, as much as a piece board relies on: it waits
// on frame 1, or rests on its end frame 6 once its piece's hit flag (param "done") is set;
// played from frame 2 it switches input off, on again at frame 5, and stops at 6.
void addPieceSlotFixture(runtime::KindRegistry& registry);

}  // namespace kinds::testing
