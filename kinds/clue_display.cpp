#include "kinds/clue_display.h"

#include "kinds/params.h"
#include "kinds/wheel_faces.h"

namespace kinds {

ClueDisplayParams ClueDisplayParams::read(const runtime::Element& instance) {
    const runtime::JsonNode params = paramsOf(instance);
    params.allowOnly({"faces"});
    return {readWheelFaces(params.field("faces"), instance)};
}

ClueDisplay::ClueDisplay(const runtime::KindBuild& build, Params params)
    : KindClip(build, artFrames(build.element)), params_(std::move(params)) {
    // The display's own timeline is left running: its art is a single frame.
    setFrameScript(1, [this] { turnWheelsTo(*this, params_.faces); });
    placeChildren(build);
}

}  // namespace kinds
