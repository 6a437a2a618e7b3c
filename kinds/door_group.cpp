/*
 * Builds a container and its small doors, and plays the container when the last door has opened.
 * Each member decides on its frame 1 whether to show its end or wait for a tap, and its end frame
 * calls back into memberOpened. That tests the doors' flags and starts the group on frame 2, where
 * the group flag is set before the reveal runs on to the end action. State is shared through Var:
 * the door flags say which doors are open, and the group flag keeps the reveal from starting
 * twice.
 */
#include "kinds/door_group.h"

#include <algorithm>
#include <functional>
#include <set>

#include "kinds/params.h"
#include "runtime/package/flag_names.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

namespace {

// The message in DoorGroupParams::read repeats this limit in words.
constexpr std::size_t kMostMembers = 12;
// A member door waits for its tap on frame 2, so its opening switches input off on frame 3.
constexpr int kMemberInputOff = 3;

// One small door of a group: frame 1 decides, frame 2 waits for the tap, frames 3 to its end
// open it. Its end frame tells the group, which decides whether to play.
class MemberDoor final : public KindClip {
public:
    MemberDoor(const runtime::KindBuild& build, const DoorGroupParams::Member& member,
               std::function<void()> opened)
        : KindClip(build, member.reveal.end), member_(member), opened_(std::move(opened)) {
        FrameScripts scripts;
        scripts.add(1, [this] { decide(); });
        scripts.add(2, [this] { waitForTap(); });
        member_.reveal.addScripts(scripts, level());
        // decide jumps to this label, so it has to exist before frame 1 runs.
        addLabel(member_.reveal.end, "end");
        // Added after the reveal's scripts, so if they also use the end frame, the group is told
        // last. This step also runs when decide jumps here on a later visit, so opened_ may be
        // called for a door that was already open.
        scripts.add(member_.reveal.end, [this] {
            stop();
            opened_();
        });
        scripts.installOn(*this);
        placeChildren(build);
    }

private:
    // A door opened on an earlier visit skips the tap frame and its opening; any other door goes
    // on to frame 2.
    void decide() {
        stop();
        if (Var().flag(runtime::doorFlag(member_.door)))
            gotoAndStop(std::string_view("end"));
        else
            gotoAndStop(2);
    }
    void waitForTap() {
        stop();
        level().doors_open_fun(*this, *this, member_.door, "end");
    }

    const DoorGroupParams::Member member_;
    std::function<void()> opened_;
};

DoorGroupParams::Member readMember(const JsonNode& node, const Element& instance,
                                   std::set<std::string>& seen) {
    node.allowOnly({"door", "end", "input_on"});
    DoorGroupParams::Member member;
    member.door = readDoorName(node.field("door"));
    // seen is shared by all entries of the group. Doors are found by name, so two entries with one
    // name would claim the same child.
    if (!seen.insert(member.door).second) node.field("door").fail("the door is in the group twice");
    const Element& child = requireChild(instance, member.door, node.field("door"));
    // The container builds a MemberDoor for this child, which leaves no room for a kind or a text
    // of its own.
    if (child.isKind() || child.text) node.field("door").fail("a member door must be a plain clip");
    member.reveal = Reveal::read(node, {.inputOff = kMemberInputOff});
    return member;
}

}  // namespace

DoorGroupParams DoorGroupParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"flag", "members", "end", "input_on", "end_action"});
    DoorGroupParams result;
    result.flag = params.field("flag").string();
    const JsonNode members = params.field("members");
    const std::vector<JsonNode> entries = members.elements();
    if (entries.empty() || entries.size() > kMostMembers)
        members.fail("expected 1 to 12 member doors");
    std::set<std::string> seen;
    for (const JsonNode& entry : entries)
        result.members.push_back(readMember(entry, instance, seen));
    result.reveal = Reveal::read(params, {});
    result.endAction = EndAction::read(params, instance, EndForms::of<end_form::Offer>());
    // Has to follow the loop that fills seen. The reward stands on the end frame only, while a
    // member stands on every frame, so one child cannot be both.
    if (seen.count(result.endAction.endFrameChild().value_or("")) != 0)
        params.field("end_action").field("item").fail("a member door cannot be the reward");
    return result;
}

runtime::KindReferences DoorGroupParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({flag, "flag"});
    // The index makes the path exact: the second door is reported as "members[1].door".
    for (std::size_t i = 0; i < members.size(); ++i)
        refs.flags.push_back(
            {runtime::doorFlag(members[i].door), "members[" + std::to_string(i) + "].door"});
    endAction.addReferences(refs);
    return refs;
}

DoorGroup::DoorGroup(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.reveal.end), params_(std::move(params)) {
    FrameScripts scripts;
    Spans spans;
    scripts.add(1, [this] { waitFrame(); });
    // Set as soon as the reveal starts, so another member reaching its end during it does not
    // restart the group.
    scripts.add(2, [this] { Var().setFlag(params_.flag, true); });
    params_.reveal.addScripts(scripts, level());
    finishOn(params_.reveal.end, params_.endAction, scripts, spans);
    scripts.installOn(*this);
    placeMembers(build);
    std::set<std::string, std::less<>> members;
    // placeMembers has just handled these children, so their names go along to placeChildren.
    for (const Params::Member& member : params_.members) members.insert(member.door);
    placeChildren(build, spans, members);
}

// Would be true for an empty list, but read demands at least one member.
bool DoorGroup::allDoorsOpen() const {
    return std::all_of(params_.members.begin(), params_.members.end(),
                       [this](const Params::Member& member) {
                           return Var().flag(runtime::doorFlag(member.door));
                       });
}

// With three doors, the first two calls find a closed door and do nothing; the third plays the
// group. A door's flag must be set before its end frame runs, or its own call still counts it as
// closed.
void DoorGroup::memberOpened() {
    if (!Var().flag(params_.flag) && allDoorsOpen()) gotoAndPlay(2);
}

void DoorGroup::waitFrame() {
    stop();
    // The doors' flags decide, not the group flag: an open group shows its end on every visit.
    if (allDoorsOpen()) gotoAndStop(std::string_view("end"));
}

// The builder lambda refers to the element inside params_.members, not to a copy, so that vector
// must stay unchanged while the lambda can still be called.
void DoorGroup::placeMembers(const runtime::KindBuild& build) {
    for (const Params::Member& member : params_.members) {
        // The members stand on every frame of the group, so a jump keeps them.
        placeOwned(build, member.door, {1, params_.reveal.end},
                   [this, &member](const runtime::KindBuild& memberBuild) {
                       // Weak, because the group holds its members: a strong pointer in the
                       // callback would keep the group alive through its own child. If the group
                       // is gone, the callback does nothing.
                       std::weak_ptr<platform::DisplayObject> group = self();
                       auto opened = [group] {
                           if (const auto alive = group.lock())
                               static_cast<DoorGroup&>(*alive).memberOpened();
                       };
                       return std::make_shared<MemberDoor>(memberBuild, member, std::move(opened));
                   });
    }
}

}  // namespace kinds
