#pragma once

#include "kinds/kind_clip.h"
#include "kinds/params.h"

namespace kinds {

// A part that hides itself on its first frame; hidden, it takes no presses.
class SelfHidingPart final : public KindClip {
  public:
    using Params = NoParams;
    SelfHidingPart(const runtime::KindBuild& build, Params params);
};

}  // namespace kinds
