#include "kinds/drop_target.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

DropTargetSpec DropTargetSpec::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"done", "end", "input_on", "win_frame", "hide_back_button", "end_action"});
    DropTargetSpec spec;
    spec.done = params.field("done").string();
    spec.reveal = Reveal::read(params, {.inputStaysOff = true, .winFrame = true});
    spec.hideBackButton = params.booleanOr("hide_back_button", false);
    spec.endAction =
        EndAction::read(params, instance,
                        {EndAction::Form::Offer, EndAction::Form::SetFlag, EndAction::Form::Nothing,
                         EndAction::Form::IntoBar, EndAction::Form::LevelEnd});
    return spec;
}

runtime::KindReferences DropTargetSpec::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({done, "done"});
    endAction.addReferences(refs);
    return refs;
}

DropTarget::DropTarget(const runtime::KindBuild& build, DropTargetSpec spec)
    : KindClip(build, spec.reveal.end), spec_(std::move(spec)) {
    FrameScripts scripts;
    Spans spans;
    scripts.add(1, [this] { waitFrame(); });
    spec_.reveal.addScripts(scripts, level());
    if (spec_.hideBackButton) scripts.add(2, [this] { level().setBackButtonVisible(false); });
    finishOn(spec_.reveal.end, spec_.endAction, scripts, spans);
    scripts.installOn(*this);
    placeChildren(build, spans);
}

void DropTarget::waitFrame() {
    stop();
    if (Var().flag(spec_.done)) gotoAndStop(std::string_view("end"));
}

}  // namespace kinds
