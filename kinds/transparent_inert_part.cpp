#include "kinds/transparent_inert_part.h"

#include "kinds/params.h"

namespace kinds {

platform::DisplayPtr TransparentInertPart::build(const runtime::KindBuild& build) {
    if (!readSpec<NoParams>(build.element)) return nullptr;
    return std::make_shared<TransparentInertPart>(build);
}

TransparentInertPart::TransparentInertPart(const runtime::KindBuild& build)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] {
        setAlpha(0);
        setMouseEnabled(false);
        setMouseChildren(false);
    });
    placeChildren(build);
}

}  // namespace kinds
