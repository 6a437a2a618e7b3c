/*
 * Reads and runs a target that needs two or three events in a row, laid out as wait frames on one
 * timeline with optional transitions between them. Reading turns the parameters into stages and an
 * end action and refuses combinations the timeline could not carry; the constructor then gives
 * each stage its frame scripts. At run time a wait frame stops the clip and jumps on if stored
 * flags say its event has happened. Otherwise a tap stage arms a listener, while drop and pieces
 * stages just stay stopped. A door stage leaves the whole decision to doors_open_fun.
 */
#include "kinds/staged_target.h"

#include <algorithm>
#include <regex>
#include <set>

#include "kinds/params.h"
#include "runtime/package/flag_names.h"

namespace kinds {

using platform::EventType;
using runtime::Element;
using runtime::JsonNode;

namespace {

constexpr int kFewestStages = 2;
constexpr int kMostStages = 3;
constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 12;
constexpr const char* kTapListener = "staged_tap";

// Drop rules play a transition by the label of its first frame, named after the wait frame
// it leaves.
std::optional<std::string> transitionLabel(const std::string& waitLabel) {
    if (waitLabel == "s1") return "s2";
    if (waitLabel == "end") return "e1";
    return std::nullopt;
}

// Only the item's name is kept; the wait test and the references both derive its hit flag from it.
StageEvent readDrop(const JsonNode& stage) {
    StageEvent event;
    event.kind = StageEvent::Kind::Drop;
    event.item = stage.field("item").string();
    return event;
}

StageEvent readPieces(const JsonNode& stage, const Element& instance) {
    StageEvent event;
    event.kind = StageEvent::Kind::Pieces;
    const JsonNode stem = stage.field("stem");
    event.stem = stem.string();
    const JsonNode count = stage.field("count");
    event.count = integerAtLeast(count, kFewestPieces);
    // The lower bound is checked by integerAtLeast, so the upper one needs its own test, made
    // before the loop looks up that many children.
    if (event.count > kMostPieces) count.fail("a set takes 2 to 12 pieces");
    // Stem "p" with count 3 requires the children p1, p2 and p3.
    for (int k = 1; k <= event.count; ++k) requireChild(instance, numbered(event.stem, k), stem);
    return event;
}

StageEvent readDoor(const JsonNode& stage, const Element& instance) {
    StageEvent event;
    event.kind = StageEvent::Kind::Door;
    const JsonNode door = stage.field("door");
    event.door = door.string();
    static const std::regex doorName("door[1-9][0-9]*");
    // The whole name must match: "door1" and "door12" pass, while "door0", "door01" and
    // "door1_open" are refused.
    if (!std::regex_match(event.door, doorName))
        door.fail("expected a door name \"door1\", \"door2\", ...");
    // Without a tap child the optional stays empty, and armDoor then hands over the target itself.
    if (const auto tap = stage.optionalField("tap")) {
        event.tap = tap->string();
        requireChild(instance, *event.tap, *tap);
    }
    return event;
}

StageEvent readTap(const JsonNode& stage, const Element& instance) {
    StageEvent event;
    event.kind = StageEvent::Kind::Tap;
    const JsonNode child = stage.field("child");
    event.child = child.string();
    requireChild(instance, event.child, child);
    event.flag = stage.field("flag").string();
    return event;
}

// The fields of each event, besides the stage's own "wait", "label" and "event".
std::vector<std::string_view> stageFields(std::vector<std::string_view> eventFields) {
    eventFields.insert(eventFields.end(), {"wait", "label", "event"});
    return eventFields;
}

// The event name picks both the reader and the set of permitted fields, so a field of another
// event, such as "item" on a tap stage, is refused instead of being ignored. A new event kind
// needs a branch here and a case in references() and wait().
StageEvent readEvent(const JsonNode& stage, const Element& instance) {
    const JsonNode kind = stage.field("event");
    const std::string name = kind.string();
    if (name == "drop") {
        stage.allowOnly(stageFields({"item"}));
        return readDrop(stage);
    }
    if (name == "pieces") {
        stage.allowOnly(stageFields({"stem", "count"}));
        return readPieces(stage, instance);
    }
    if (name == "door") {
        stage.allowOnly(stageFields({"door", "tap"}));
        return readDoor(stage, instance);
    }
    if (name == "tap") {
        stage.allowOnly(stageFields({"child", "flag"}));
        return readTap(stage, instance);
    }
    kind.fail("unknown event " + runtime::inQuotes(name) +
              " (\"drop\", \"pieces\", \"door\", \"tap\")");
}

// A previousWait of 0 marks the first stage, as real wait frames start at 1. That stage keeps the
// defaults of Stage, wait 1 and an empty label, and may not spell out either of them.
Stage readStage(const JsonNode& node, const Element& instance, int previousWait) {
    node.expectObject();
    Stage stage;
    stage.path = node.path();
    stage.event = readEvent(node, instance);
    if (previousWait == 0) {
        if (node.has("wait")) node.field("wait").fail("the first stage waits on frame 1");
        if (node.has("label")) node.field("label").fail("the first stage's frame 1 has no label");
        return stage;
    }
    // Wait frames must rise strictly, because nextStop() and the transition ranges count on it:
    // after a wait on frame 8 the next stage can wait on frame 9 at the earliest.
    stage.wait = integerAtLeast(node.field("wait"), previousWait + 1);
    if (const auto label = node.optionalField("label")) {
        stage.label = label->string();
        if (stage.label.empty()) label->fail("expected a label");
    }
    return stage;
}

// Every label the timeline carries names one frame: the wait frames', the transitions' and
// the end frame's.
void checkLabelsDistinct(const StagedTargetParams& target, const JsonNode& params) {
    const JsonNode stages = params.field("stages");
    std::set<std::string> seen;
    auto claim = [&seen](const std::string& label, const JsonNode& at) {
        if (!seen.insert(label).second)
            at.fail("the label " + runtime::inQuotes(label) + " names two frames");
    };
    const std::vector<JsonNode> nodes = stages.elements();
    for (std::size_t i = 0; i < target.stages.size(); ++i) {
        const Stage& stage = target.stages[i];
        // This also skips the first stage, which has no "label" field to report an error at.
        if (stage.label.empty()) continue;
        claim(stage.label, nodes[i].field("label"));
        const auto next = transitionLabel(stage.label);
        // The condition matches the one in addStage: a transition label counts only if a frame
        // lies between the two stops. A stage "s1" waiting on 5 with the next stop at 9 claims
        // "s2" for frame 6; with the next stop at 6 it claims only "s1".
        if (next && stage.wait + 1 < target.nextStop(i)) claim(*next, nodes[i].field("label"));
    }
    claim(target.endLabel, params.field("end"));
}

// An opened door is sent to a label, not a frame number, so the stage after a door must have one.
// The last stage is left out, as it rests on the end frame, which is always labelled.
void checkDoorsRest(const StagedTargetParams& target, const JsonNode& stages) {
    const std::vector<JsonNode> nodes = stages.elements();
    for (std::size_t i = 0; i + 1 < target.stages.size(); ++i) {
        if (target.stages[i].event.kind != StageEvent::Kind::Door) continue;
        if (target.stages[i + 1].label.empty())
            nodes[i + 1].fail(
                "the door before this stage rests on its wait frame, which needs a label");
    }
}

bool isPiece(const StageEvent& event, const std::string& name) {
    for (int k = 1; k <= event.count; ++k)
        if (numbered(event.stem, k) == name) return true;
    return false;
}

// The reward gets a span of the end frame alone. In the shared span map that entry would replace
// the one a piece got from its stage, and a tap child confined to the end frame could not be
// pressed on its wait frame.
void checkEventChildren(const StagedTargetParams& target, const JsonNode& params) {
    const auto reward = target.endAction.endFrameChild();
    if (!reward) return;
    for (const Stage& stage : target.stages) {
        const StageEvent& event = stage.event;
        // An empty door tap never equals the reward name, so a door tapped on the target itself
        // cannot clash.
        const bool clash = (event.kind == StageEvent::Kind::Tap && event.child == *reward) ||
                           (event.kind == StageEvent::Kind::Door && event.tap == *reward) ||
                           (event.kind == StageEvent::Kind::Pieces && isPiece(event, *reward));
        if (clash)
            params.field("end_action")
                .fail("the reward child " + runtime::inQuotes(*reward) +
                      " is also a child of a stage's event");
    }
}

}  // namespace

// With waits 1, 10 and 20 and end 30, indexes 0, 1 and 2 give 10, 20 and 30.
int StagedTargetParams::nextStop(std::size_t index) const {
    return index + 1 < stages.size() ? stages[index + 1].wait : end;
}

// Returns a reference into this object, valid as long as the stages are unchanged. The label is
// empty if the next stage has none, which checkDoorsRest rules out for doors.
const std::string& StagedTargetParams::restLabel(std::size_t index) const {
    return index + 1 < stages.size() ? stages[index + 1].label : endLabel;
}

StagedTargetParams StagedTargetParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"stages", "end", "end_action"});
    StagedTargetParams result;
    const JsonNode stages = params.field("stages");
    const std::vector<JsonNode> nodes = stages.elements();
    if (nodes.size() < kFewestStages || nodes.size() > kMostStages)
        stages.fail("a staged target has 2 or 3 stages");
    // Each stage is read against the wait of the one before it, so the stages must be read in
    // order.
    for (const JsonNode& node : nodes)
        result.stages.push_back(
            readStage(node, instance, result.stages.empty() ? 0 : result.stages.back().wait));
    result.end = integerAtLeast(params.field("end"), result.stages.back().wait + 1);
    // A wait frame may already hold the label "end"; the last frame then becomes "end1" to keep
    // labels unique.
    const bool endTaken = std::any_of(result.stages.begin(), result.stages.end(),
                                      [](const Stage& stage) { return stage.label == "end"; });
    result.endLabel = endTaken ? "end1" : "end";
    result.endAction = EndAction::read(
        params, instance, EndForms::of<end_form::Offer, end_form::SetFlag, end_form::Nothing>());
    // These checks compare stages with each other and with the end, so they run once the stages,
    // end label and end action are all filled in.
    checkLabelsDistinct(result, params);
    checkDoorsRest(result, stages);
    checkEventChildren(result, params);
    return result;
}

// Lists the flags and doors the stages depend on, each with the path of the parameter that names
// it. A set of pieces yields one flag per piece, all pointing at the same "stem".
runtime::KindReferences StagedTargetParams::references() const {
    runtime::KindReferences refs;
    for (const Stage& stage : stages) {
        const StageEvent& event = stage.event;
        switch (event.kind) {
            case StageEvent::Kind::Drop:
                refs.flags.push_back(
                    {runtime::hitFlag(event.item), runtime::joinPath(stage.path, "item")});
                break;
            case StageEvent::Kind::Pieces:
                for (int k = 1; k <= event.count; ++k)
                    refs.flags.push_back({runtime::hitFlag(numbered(event.stem, k)),
                                          runtime::joinPath(stage.path, "stem")});
                break;
            case StageEvent::Kind::Door:
                refs.doors.push_back({event.door, runtime::joinPath(stage.path, "door")});
                break;
            case StageEvent::Kind::Tap:
                refs.flags.push_back({event.flag, runtime::joinPath(stage.path, "flag")});
                break;
        }
    }
    endAction.addReferences(refs);
    return refs;
}

// The base class is initialised before params_, so params.end is read while params is still
// intact; the move comes after. The end frame is thereby also the length of the timeline.
StagedTarget::StagedTarget(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.end), params_(std::move(params)) {
    FrameScripts scripts;
    Spans spans;
    for (std::size_t i = 0; i < params_.stages.size(); ++i) addStage(i, scripts, spans);
    addEndFrame(scripts, spans);
    scripts.installOn(*this);
    placeChildren(build, spans);
}

void StagedTarget::addStage(std::size_t index, FrameScripts& scripts, Spans& spans) {
    const Stage& stage = params_.stages[index];
    if (!stage.label.empty()) addLabel(stage.wait, stage.label);
    scripts.add(stage.wait, [this, index] { wait(index); });
    // The transition fills the frames strictly between two stops: a wait on 1 with the next stop
    // at 10 gives 2 to 9. Adjacent stops, such as 1 and 2, give first 2 and last 1, hence no
    // transition.
    const int first = stage.wait + 1;
    const int last = params_.nextStop(index) - 1;
    if (first <= last) {
        if (const auto label = transitionLabel(stage.label)) addLabel(first, *label);
        // Input is off while the transition plays and comes back on its last frame, before the
        // next stop. Jumps made by goOn() skip these frames, so they touch neither switch.
        scripts.add(first, [this] { level().mouse_disable_fun(); });
        scripts.add(last, [this] { level().mouse_enable_fun(); });
    }
    // Pieces belong to the stage that shows them: none stands before its wait frame.
    if (stage.event.kind == StageEvent::Kind::Pieces)
        for (int k = 1; k <= stage.event.count; ++k)
            spans[numbered(stage.event.stem, k)] = {stage.wait, params_.end};
}

void StagedTarget::addEndFrame(FrameScripts& scripts, Spans& spans) {
    addLabel(params_.end, params_.endLabel);
    scripts.add(params_.end, [this] {
        stop();
        params_.endAction.run(*this, level());
    });
    // The reward child stands on the end frame only.
    if (const auto child = params_.endAction.endFrameChild())
        spans[*child] = {params_.end, params_.end};
}

// Runs whenever the clip enters a wait frame. Stopping comes first, since a transition arrives
// here still playing and would otherwise run past a stage that has not been met.
void StagedTarget::wait(std::size_t index) {
    stop();
    const StageEvent& event = params_.stages[index].event;
    switch (event.kind) {
        case StageEvent::Kind::Drop:
            if (Var().flag(runtime::hitFlag(event.item))) goOn(index);
            break;
        case StageEvent::Kind::Pieces:
            if (piecesPlaced(event)) goOn(index);
            break;
        case StageEvent::Kind::Door:
            armDoor(event, index);
            break;
        case StageEvent::Kind::Tap:
            // A set flag means the press was made before, so no listener is added.
            if (Var().flag(event.flag))
                goOn(index);
            else
                armTap(event, index);
            break;
    }
}

// Goes directly to the next stop without playing the transition, which belongs to the moment the
// event happens and not to later visits.
void StagedTarget::goOn(std::size_t index) {
    gotoAndStop(params_.nextStop(index));
}

// Counts the placed pieces and hides the others, so there is no early exit: with 3 pieces and the
// flags of 1 and 3 set, piece 2 is hidden and the result is false. A piece counts by its flag even
// if its child is not found.
bool StagedTarget::piecesPlaced(const StageEvent& event) {
    int placed = 0;
    for (int k = 1; k <= event.count; ++k) {
        const std::string piece = numbered(event.stem, k);
        const bool here = Var().flag(runtime::hitFlag(piece));
        if (here) ++placed;
        if (platform::DisplayObject* child = childByName(piece); child && !here)
            child->setVisible(false);
    }
    return placed == event.count;
}

// Passes the label to rest on once open: the next stage's, or the end label for the last stage. If
// the named tap child is not on the frame, nothing is armed.
void StagedTarget::armDoor(const StageEvent& event, std::size_t index) {
    platform::DisplayObject* tap = event.tap ? childByName(*event.tap) : this;
    if (tap) level().doors_open_fun(*tap, *this, event.door, params_.restLabel(index));
}

void StagedTarget::armTap(const StageEvent& event, std::size_t index) {
    platform::DisplayObject* child = childByName(event.child);
    if (!child) return;
    // Without a transition this is already the next stop, whose own script stops the clip again.
    const int from = params_.stages[index].wait + 1;
    child->addListener(EventType::Press, kTapListener,
                       [this, child, flag = event.flag, from](const platform::Event&) {
                           // Removed first, so a second press during the transition cannot restart
                           // it. The flag is stored before playing, and later visits then pass
                           // this stage by.
                           child->removeListener(EventType::Press, kTapListener);
                           Var().setFlag(flag, true);
                           gotoAndPlay(from);
                       });
}

}  // namespace kinds
