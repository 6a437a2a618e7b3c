#pragma once

#include "kinds/kind_clip.h"

namespace kinds {

// A part that hides itself on its first frame; hidden, it takes no presses.
class SelfHidingPart final : public KindClip {
  public:
    static platform::DisplayPtr build(const runtime::KindBuild& build);
    explicit SelfHidingPart(const runtime::KindBuild& build);
};

}  // namespace kinds
