#include "kinds/self_hiding_part.h"

#include "kinds/params.h"

namespace kinds {

platform::DisplayPtr SelfHidingPart::build(const runtime::KindBuild& build) {
    if (!readSpec<NoParams>(build.element)) return nullptr;
    return std::make_shared<SelfHidingPart>(build);
}

SelfHidingPart::SelfHidingPart(const runtime::KindBuild& build)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] { setVisible(false); });
    placeChildren(build);
}

}  // namespace kinds
