#pragma once

#include "kinds/kind_clip.h"

namespace kinds {

// A part that shows the hand cursor over itself and takes presses, doing nothing with them.
class HandCursorPart final : public KindClip {
  public:
    static platform::DisplayPtr build(const runtime::KindBuild& build);
    explicit HandCursorPart(const runtime::KindBuild& build);
};

}  // namespace kinds
