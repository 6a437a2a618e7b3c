#include "kinds/tap_door.h"

#include <algorithm>
#include <cctype>

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

namespace {

bool isDoorName(const std::string& name) {
    const std::string stem = "door";
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
    const std::string number = name.substr(stem.size());
    return number.front() != '0' && std::all_of(number.begin(), number.end(), [](unsigned char c) {
               return std::isdigit(c) != 0;
           });
}

}  // namespace

TapDoorSpec TapDoorSpec::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"door", "tap", "end", "input_on", "end_action"});
    TapDoorSpec spec;
    const JsonNode door = params.field("door");
    spec.door = door.string();
    if (!isDoorName(spec.door)) door.fail("expected a door name \"door1\", \"door2\", ...");
    if (const auto tap = params.optionalField("tap")) {
        spec.tap = tap->string();
        requireChild(instance, *spec.tap, *tap);
    }
    spec.reveal = Reveal::read(params, {});
    spec.endAction =
        EndAction::read(params, instance,
                        {EndAction::Form::Offer, EndAction::Form::SetFlag, EndAction::Form::Link});
    if (spec.tap && spec.tap == spec.endAction.endFrameChild())
        params.field("tap").fail("the closed door's tap child cannot stand on its end frame too");
    return spec;
}

runtime::KindReferences TapDoorSpec::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({door + "_open", "door"});
    endAction.addReferences(refs);
    return refs;
}

TapDoor::TapDoor(const runtime::KindBuild& build, TapDoorSpec spec)
    : KindClip(build, spec.reveal.end), spec_(std::move(spec)) {
    FrameScripts scripts;
    Spans spans;
    scripts.add(1, [this] { armDoor(); });
    spec_.reveal.addScripts(scripts, level());
    finishOn(spec_.reveal.end, spec_.endAction, scripts, spans);
    scripts.installOn(*this);
    // The tap child is there only while the door is closed.
    if (spec_.tap) spans[*spec_.tap] = {1, 1};
    placeChildren(build, spans);
}

void TapDoor::armDoor() {
    stop();
    platform::DisplayObject* tap = spec_.tap ? childByName(*spec_.tap) : this;
    if (tap) level().doors_open_fun(*tap, *this, spec_.door, "end");
}

}  // namespace kinds
