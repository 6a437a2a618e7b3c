/*
 * The clip and its children are built as usual, but frame 1 sets alpha to 0 and switches off mouse
 * input for both.
 */
#include "kinds/transparent_inert_part.h"

namespace kinds {

TransparentInertPart::TransparentInertPart(const runtime::KindBuild& build, Params)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] {
        setAlpha(0);
        setMouseEnabled(false);
        setMouseChildren(false);
    });
    placeChildren(build);
}

}  // namespace kinds
