#pragma once

#include "kinds/kind_clip.h"
#include "kinds/params.h"

namespace kinds {

// A part that stays still and lets presses fall through to whatever lies beneath it.
class InertPart final : public KindClip {
public:
    using Params = NoParams;
    InertPart(const runtime::KindBuild& build, Params params);
};

}  // namespace kinds
