#include "kinds/transparent_inert_part.h"

namespace kinds {

TransparentInertPart::TransparentInertPart(const runtime::KindBuild& build, Spec)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] {
        setAlpha(0);
        setMouseEnabled(false);
        setMouseChildren(false);
    });
    placeChildren(build);
}

}  // namespace kinds
