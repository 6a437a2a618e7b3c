#include "kinds/hand_cursor_part.h"

#include "kinds/params.h"

namespace kinds {

platform::DisplayPtr HandCursorPart::build(const runtime::KindBuild& build) {
    if (!readSpec<NoParams>(build.element)) return nullptr;
    return std::make_shared<HandCursorPart>(build);
}

HandCursorPart::HandCursorPart(const runtime::KindBuild& build)
    : KindClip(build, artFrames(build.element)) {
    setFrameScript(1, [this] { setHandCursor(true); });
    placeChildren(build);
}

}  // namespace kinds
