#include "kinds/wheel_lock.h"

#include <algorithm>

#include "kinds/params.h"
#include "kinds/wheel_faces.h"

namespace kinds {

using platform::Clip;
using platform::EventType;
using runtime::Condition;
using runtime::Element;
using runtime::JsonNode;

namespace {

Condition readCondition(const JsonNode& node) {
    Condition condition;
    if (node.has("flag")) {
        node.allowOnly({"flag"});
        condition.kind = Condition::Kind::FlagSet;
        condition.name = node.field("flag").string();
        return condition;
    }
    node.allowOnly({"counter", "at_least"});
    condition.kind = Condition::Kind::CounterAtLeast;
    condition.name = node.field("counter").string();
    condition.count = integerAtLeast(node.field("at_least"), 1);
    return condition;
}

WheelLockParams::Press readPress(const JsonNode& node) {
    const std::string form = node.string();
    if (form == "stepping") return WheelLockParams::Press::Stepping;
    if (form == "guarded") return WheelLockParams::Press::Guarded;
    node.fail("unknown press form " + runtime::inQuotes(form) + " (stepping, guarded)");
}

}  // namespace

WheelLockParams WheelLockParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"answer", "press", "gate", "solved", "uses_up", "end", "input_on",
                      "win_frame", "show_answer", "end_action"});
    WheelLockParams result;
    result.answer = readWheelFaces(params.field("answer"), instance);
    result.press = readPress(params.field("press"));
    for (const JsonNode& condition : params.field("gate").elements())
        result.gate.push_back(readCondition(condition));
    result.solved = params.field("solved").string();
    if (const auto usesUp = params.optionalField("uses_up")) result.usesUp = usesUp->string();
    result.reveal =
        Reveal::read(params, {.twoFrame = true, .inputStaysOff = true, .winFrame = true});
    result.showAnswer = params.booleanOr("show_answer", false);
    result.endAction =
        EndAction::read(params, instance,
                        {EndAction::Form::Offer, EndAction::Form::SetFlag, EndAction::Form::Nothing,
                         EndAction::Form::LevelEnd, EndAction::Form::UnlockRoom});
    return result;
}

runtime::KindReferences WheelLockParams::references() const {
    runtime::KindReferences refs;
    for (std::size_t i = 0; i < gate.size(); ++i) {
        const std::string path = "gate[" + std::to_string(i) + "]";
        if (gate[i].kind == Condition::Kind::FlagSet)
            refs.flags.push_back({gate[i].name, path + ".flag"});
        else
            refs.counters.push_back({gate[i].name, path + ".counter"});
    }
    refs.flags.push_back({solved, "solved"});
    if (usesUp) refs.usedUp.push_back({*usesUp, "uses_up"});
    endAction.addReferences(refs);
    return refs;
}

WheelLock::WheelLock(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.reveal.end), params_(std::move(params)) {
    buildRevealTimeline(
        build, [this] { waitFrame(); }, params_.reveal, params_.endAction,
        [this](FrameScripts& scripts, Spans&) {
            if (params_.showAnswer) scripts.add(2, [this] { turnWheelsToAnswer(); });
        });
}

void WheelLock::waitFrame() {
    stop();
    if (Var().flag(params_.solved)) {
        gotoAndStop(std::string_view("end"));
        return;
    }
    armWheels();
}

void WheelLock::armWheels() {
    const bool guarded = params_.press == WheelLockParams::Press::Guarded;
    const char* key = guarded ? "fun1" : "b_click_func";
    for (std::size_t i = 0; i < params_.answer.size(); ++i) {
        Clip* wheel = this->wheel(i);
        if (!wheel) continue;
        if (guarded) wheel->setHandCursor(true);
        wheel->addListener(EventType::Press, key,
                           [this, wheel](const platform::Event&) { pressWheel(*wheel); });
    }
}

void WheelLock::pressWheel(Clip& wheel) {
    if (params_.press == WheelLockParams::Press::Guarded && Var().flag(params_.solved)) return;
    // Wheels do not wrap: the last face stays.
    if (wheel.currentFrame() < wheel.totalFrames()) wheel.gotoAndStop(wheel.currentFrame() + 1);
    if (gateHolds()) compare();
}

bool WheelLock::gateHolds() const {
    return std::all_of(params_.gate.begin(), params_.gate.end(),
                       [this](const Condition& condition) {
                           if (condition.kind == Condition::Kind::CounterAtLeast)
                               return Var().number(condition.name) >= condition.count;
                           return Var().flag(condition.name);
                       });
}

void WheelLock::compare() {
    for (std::size_t i = 0; i < params_.answer.size(); ++i) {
        const Clip* wheel = this->wheel(i);
        if (!wheel || wheel->currentFrame() != params_.answer[i]) return;
    }
    if (params_.usesUp) level().remove_inv_item(*params_.usesUp);
    Var().setFlag(params_.solved, true);
    gotoAndPlay(2);
}

void WheelLock::turnWheelsToAnswer() {
    turnWheelsTo(*this, params_.answer);
}

Clip* WheelLock::wheel(std::size_t index) const {
    return childClip(wheelName(index));
}

}  // namespace kinds
