/*
 * Builds a clip that rests on frame 1 until it is played from outside, or goes straight to its end
 * if its done flag is already set. This code only reads that flag; read supplies its name, and the
 * constructor joins the wait, the reveal and the end action into one timeline.
 */
#include "kinds/drop_target.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

DropTargetParams DropTargetParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"done", "end", "input_on", "win_frame", "hide_back_button", "end_action"});
    DropTargetParams result;
    result.done = params.field("done").string();
    result.reveal = Reveal::read(params, {.inputStaysOff = true, .winFrame = true});
    result.hideBackButton = params.booleanOr("hide_back_button", false);
    // Two forms are left out, "unlock_room" and "link", so EndAction::read rejects them here.
    result.endAction =
        EndAction::read(params, instance,
                        EndForms::of<end_form::Offer, end_form::SetFlag, end_form::Nothing,
                                     end_form::IntoBar, end_form::LevelEnd>());
    return result;
}

runtime::KindReferences DropTargetParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({done, "done"});
    endAction.addReferences(refs);
    return refs;
}

DropTarget::DropTarget(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.reveal.end), params_(std::move(params)) {
    buildRevealTimeline(
        build, [this] { waitFrame(); }, params_.reveal, params_.endAction,
        [this](FrameScripts& scripts, Spans&) {
            // A separate step, as frame 2 may hold others. A jump from frame 1 to "end" passes it
            // by, so a later visit does not hide the button here.
            if (params_.hideBackButton)
                scripts.add(2, [this] { level().setBackButtonVisible(false); });
        });
}

void DropTarget::waitFrame() {
    stop();
    if (Var().flag(params_.done)) gotoAndStop(std::string_view("end"));
}

}  // namespace kinds
