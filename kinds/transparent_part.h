#pragma once

#include "kinds/kind_clip.h"
#include "kinds/params.h"

namespace kinds {

// A part that is not seen but still takes presses where it lies.
class TransparentPart final : public KindClip {
public:
    using Params = NoParams;
    TransparentPart(const runtime::KindBuild& build, Params params);
};

}  // namespace kinds
