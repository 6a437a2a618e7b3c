#pragma once

#include "kinds/kind_clip.h"

namespace kinds {

// A part that is not seen and lets presses fall through to whatever lies beneath it.
class TransparentInertPart final : public KindClip {
  public:
    static platform::DisplayPtr build(const runtime::KindBuild& build);
    explicit TransparentInertPart(const runtime::KindBuild& build);
};

}  // namespace kinds
