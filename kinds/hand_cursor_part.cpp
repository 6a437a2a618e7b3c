/*
 * Turns on the hand cursor on frame 1 and gives its children no spans.
 */
#include "kinds/hand_cursor_part.h"

namespace kinds {

HandCursorPart::HandCursorPart(const runtime::KindBuild& build, Params)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] { setHandCursor(true); });
    placeChildren(build);
}

}  // namespace kinds
