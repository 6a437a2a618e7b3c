/*
 * Frame 1 only sets alpha to 0 and leaves mouse input as it was.
 */
#include "kinds/transparent_part.h"

namespace kinds {

TransparentPart::TransparentPart(const runtime::KindBuild& build, Params)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] { setAlpha(0); });
    placeChildren(build);
}

}  // namespace kinds
