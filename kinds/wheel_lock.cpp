/*
 * Runs a lock whose wheels are stepped by presses until their frames equal the answer. Frame 1
 * waits: it either jumps to the end for a lock already solved or arms the wheels. Each press may
 * step a wheel and then, if the gate holds, compares them all; a match records the solve and plays
 * on from frame 2 into the reveal. The solved flag carries the result over to the next time the
 * lock is built.
 */
#include "kinds/wheel_lock.h"

#include "kinds/params.h"
#include "kinds/wheel_faces.h"

namespace kinds {

using platform::Clip;
using platform::EventType;
using runtime::Condition;
using runtime::Element;
using runtime::JsonNode;

namespace {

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
    // Only these two condition kinds are accepted, and references() relies on that when it sorts
    // the names.
    result.gate = runtime::parseConditions(
        params.field("gate"), {Condition::Kind::FlagSet, Condition::Kind::CounterAtLeast});
    result.solved = params.field("solved").string();
    if (const auto usesUp = params.optionalField("uses_up")) result.usesUp = usesUp->string();
    result.reveal =
        Reveal::read(params, {.twoFrame = true, .inputStaysOff = true, .winFrame = true});
    result.showAnswer = params.booleanOr("show_answer", false);
    result.endAction =
        EndAction::read(params, instance,
                        EndForms::of<end_form::Offer, end_form::SetFlag, end_form::Nothing,
                                     end_form::LevelEnd, end_form::UnlockRoom>());
    return result;
}

runtime::KindReferences WheelLockParams::references() const {
    runtime::KindReferences refs;
    for (std::size_t i = 0; i < gate.size(); ++i) {
        const std::string path = runtime::joinPath(runtime::indexPath("gate", i), gate[i].field());
        // Whatever is not a flag condition must be a counter here, because read() lets no third
        // kind through. A new kind in the gate needs its own branch.
        auto& named = gate[i].kind == Condition::Kind::FlagSet ? refs.flags : refs.counters;
        named.push_back({gate[i].name, path});
    }
    refs.flags.push_back({solved, "solved"});
    if (usesUp) refs.usedUp.push_back({*usesUp, "uses_up"});
    endAction.addReferences(refs);
    return refs;
}

// The base is initialised before params_, so reveal.end is read before params is moved from.
WheelLock::WheelLock(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.reveal.end), params_(std::move(params)) {
    buildRevealTimeline(
        build, [this] { waitFrame(); }, params_.reveal, params_.endAction,
        [this](FrameScripts& scripts, Spans&) {
            if (params_.showAnswer) scripts.add(2, [this] { turnWheelsToAnswer(); });
        });
}

void WheelLock::waitFrame() {
    // Without the stop the clip would play on into the reveal frames unsolved.
    stop();
    // A lock solved earlier skips the reveal and arms no wheels, so its item is not used up a
    // second time.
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
        // A missing wheel is passed over here, but compare() treats it as a mismatch, so the lock
        // could not be solved without it.
        if (!wheel) continue;
        if (guarded) wheel->setHandCursor(true);
        wheel->addListener(EventType::Press, key,
                           [this, wheel](const platform::Event&) { pressWheel(*wheel); });
    }
}

void WheelLock::pressWheel(Clip& wheel) {
    // The listeners stay on the wheels after the solve, so the guarded form has to test the flag
    // at each press.
    if (params_.press == WheelLockParams::Press::Guarded && Var().flag(params_.solved)) return;
    // Wheels do not wrap: the last face stays.
    if (wheel.currentFrame() < wheel.totalFrames()) wheel.gotoAndStop(wheel.currentFrame() + 1);
    // The gate is tested after the turn, so wheels move even while it is closed. If it opens
    // later, the solve still waits for the next press. With answer {3, 1} and an open gate, the
    // first press on b1 shows 2 and fails, the second shows 3 and solves.
    if (runtime::conditionsHold(params_.gate, {Var()})) compare();
}

void WheelLock::compare() {
    for (std::size_t i = 0; i < params_.answer.size(); ++i) {
        const Clip* wheel = this->wheel(i);
        if (!wheel || wheel->currentFrame() != params_.answer[i]) return;
    }
    if (params_.usesUp) level().remove_inv_item(*params_.usesUp);
    // The flag is set before the timeline moves, so scripts on the reveal frames already see the
    // lock as solved.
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
