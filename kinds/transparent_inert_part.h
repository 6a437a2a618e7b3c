#pragma once

#include "kinds/kind_clip.h"
#include "kinds/params.h"

namespace kinds {

// A part that is not seen and lets presses fall through to whatever lies beneath it.
class TransparentInertPart final : public KindClip {
  public:
    using Params = NoParams;
    TransparentInertPart(const runtime::KindBuild& build, Params params);
};

}  // namespace kinds
