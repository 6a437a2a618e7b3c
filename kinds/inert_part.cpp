/*
 * On frame 1 stops the clip and switches the mouse off for itself and its children.
 */
#include "kinds/inert_part.h"

namespace kinds {

InertPart::InertPart(const runtime::KindBuild& build, Params)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] {
        stop();
        setMouseEnabled(false);
        setMouseChildren(false);
    });
    placeChildren(build);
}

}  // namespace kinds
