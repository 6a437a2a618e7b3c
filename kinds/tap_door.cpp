/*
 * Reads a tap door's parameters and builds its timeline, in which frame 1 hands the door to the
 * runtime and the shared reveal code supplies the rest. The tap is taken by a named child or,
 * without one, by the door itself.
 */
#include "kinds/tap_door.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

TapDoorParams TapDoorParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"door", "tap", "end", "input_on", "end_action"});
    TapDoorParams result;
    result.door = readDoorName(params.field("door"));
    if (const auto tap = params.optionalField("tap")) {
        result.tap = tap->string();
        requireChild(instance, *result.tap, *tap);
    }
    result.reveal = Reveal::read(params, {});
    result.endAction = EndAction::read(
        params, instance, EndForms::of<end_form::Offer, end_form::SetFlag, end_form::Link>());
    // The first test matters: without a tap child and without a reward both optionals are empty
    // and would compare equal.
    if (result.tap && result.tap == result.endAction.endFrameChild())
        params.field("tap").fail("the closed door's tap child cannot stand on its end frame too");
    return result;
}

runtime::KindReferences TapDoorParams::references() const {
    runtime::KindReferences refs;
    refs.doors.push_back({door, "door"});
    endAction.addReferences(refs);
    return refs;
}

// The base reads the end frame before params is moved into the member.
TapDoor::TapDoor(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.reveal.end), params_(std::move(params)) {
    buildRevealTimeline(
        build, [this] { armDoor(); }, params_.reveal, params_.endAction,
        [this](FrameScripts&, Spans& spans) {
            // The tap child is there only while the door is closed.
            if (params_.tap) spans[*params_.tap] = {1, 1};
        });
}

void TapDoor::armDoor() {
    stop();
    // A named child that is not found leaves the door unarmed.
    platform::DisplayObject* tap = params_.tap ? childByName(*params_.tap) : this;
    if (tap) level().doors_open_fun(*tap, *this, params_.door, "end");
}

}  // namespace kinds
