#pragma once

#include "kinds/kind_clip.h"
#include "kinds/params.h"

namespace kinds {

// A part that shows the hand cursor over itself and takes presses, doing nothing with them.
class HandCursorPart final : public KindClip {
  public:
    using Params = NoParams;
    HandCursorPart(const runtime::KindBuild& build, Params params);
};

}  // namespace kinds
