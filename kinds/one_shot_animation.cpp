/*
 * Plays from frame 1 to the end frame and records that in a flag. On a later build frame 1 finds
 * the flag set and jumps straight to the end frame.
 */
#include "kinds/one_shot_animation.h"

#include "kinds/params.h"

namespace kinds {

OneShotAnimationParams OneShotAnimationParams::read(const runtime::Element& instance) {
    const runtime::JsonNode params = paramsOf(instance);
    params.allowOnly({"done", "end"});
    OneShotAnimationParams result;
    result.done = params.field("done").string();
    // At least 2, so the end script never lands on frame 1, which has its own.
    result.end = integerAtLeast(params.field("end"), 2);
    return result;
}

runtime::KindReferences OneShotAnimationParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({done, "done"});
    return refs;
}

OneShotAnimation::OneShotAnimation(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.end), params_(std::move(params)) {
    addLabel(params_.end, "end");
    setFrameScript(1, [this] { firstFrame(); });
    setFrameScript(params_.end, [this] { endFrame(); });
    placeChildren(build);
}

void OneShotAnimation::firstFrame() {
    stop();
    if (Var().flag(params_.done)) {
        gotoAndStop(std::string_view("end"));
        return;
    }
    play();
}

void OneShotAnimation::endFrame() {
    stop();
    // Set only on the end frame: an animation left halfway starts over on the next visit.
    Var().setFlag(params_.done, true);
}

}  // namespace kinds
