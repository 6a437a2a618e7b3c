/*
 * Hides the clip when frame 1 runs; its children are placed as usual.
 */
#include "kinds/self_hiding_part.h"

namespace kinds {

SelfHidingPart::SelfHidingPart(const runtime::KindBuild& build, Params)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] { setVisible(false); });
    placeChildren(build);
}

}  // namespace kinds
