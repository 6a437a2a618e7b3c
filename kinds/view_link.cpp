/*
 * Arms one child of a clip so that its press sends the level to another scene. Parameters are read
 * and checked against the instance first; the clip's frame 1 script then finds the child and arms
 * it through the shared function.
 */
#include "kinds/view_link.h"

#include "kinds/params.h"

namespace kinds {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;

void armViewLink(DisplayObject& link, runtime::LevelOperations& level, const std::string& view) {
    link.setHandCursor(true);
    // The view name is captured by copy, so the caller's string may go away; level and link are
    // captured by reference and must outlive the listener.
    link.addListener(EventType::Press, "mc_fun", [&level, &link, view](const Event&) {
        link.removeListener(EventType::Press, "mc_fun");
        level.gotoScene(view);
    });
}

ViewLinkParams ViewLinkParams::read(const runtime::Element& instance) {
    const runtime::JsonNode params = paramsOf(instance);
    params.allowOnly({"view"});
    ViewLinkParams result;
    result.view = params.field("view").string();
    // A link without its child fails here, at read time, instead of becoming a clip that cannot be
    // pressed.
    requireChild(instance, kViewLinkChild, params);
    return result;
}

runtime::KindReferences ViewLinkParams::references() const {
    runtime::KindReferences refs;
    refs.labels.push_back({view, "view"});
    return refs;
}

ViewLink::ViewLink(const runtime::KindBuild& build, Params params)
    : KindClip(build, 1), params_(std::move(params)) {
    setFrameScript(1, [this] {
        stop();
        if (DisplayObject* link = childByName(kViewLinkChild))
            armViewLink(*link, level(), params_.view);
    });
    placeChildren(build);
}

}  // namespace kinds
