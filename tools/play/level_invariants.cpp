#include "tools/play/level_invariants.h"

#include <algorithm>
#include <cmath>

#include "platform/host/engine.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_steps.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/flag_names.h"
#include "tools/play/display_walk.h"

namespace play {

using platform::DisplayObject;
using platform::DisplayPtr;
using platform::Point;

namespace {

// No level settles faster than this, whatever its reveals.
constexpr platform::Millis kShortestSettleTime = 3000;
// The end screen's fade and set-up after the level-end delay, with room to spare.
constexpr platform::Millis kEndScreenTime = 1000;

std::string format(double value) {
    return runtime::formatNumber(value);
}

std::string describe(Point p) {
    return "(" + format(std::round(p.x)) + "," + format(std::round(p.y)) + ")";
}

template <typename Visit>
void forEachElement(const runtime::Element& element, const Visit& visit) {
    visit(element);
    for (const runtime::Element& child : element.children) forEachElement(child, visit);
}

// A kind's reveal runs to the frame its "end" parameter names.
int revealFrames(const runtime::Element& element) {
    const runtime::JsonValue* end = element.params.root().find("end");
    if (!end || !end->isWholeNumber()) return 0;
    return static_cast<int>(end->number());
}

}  // namespace

platform::Container* liveStrip(const runtime::SceneTimeline& level) {
    DisplayObject* strip = level.instance("invMc.mc");
    return strip ? strip->asContainer() : nullptr;
}

bool LevelInvariants::isTaken(const runtime::SceneTimeline& level, const std::string& item) const {
    return level.Var().flag(runtime::takenFlag(item));
}

LevelInvariants::LevelInvariants(const runtime::LevelPackage& package,
                                 const runtime::KindCatalog& kinds)
    : exitScene_(package.endTrigger.scene) {
    for (const runtime::VarField& field : package.var) {
        if (const auto item = runtime::itemOfTakenFlag(field.name)) {
            items_.insert(*item);
            takenFlagged_.insert(*item);
        }
    }
    noteDropRules(package);
    noteCloseRules(package);
    noteConsumeCases(package);
    noteKinds(package, kinds);
    const platform::Millis longest =
        platform::frameTime(longestReveal_) + package.endTrigger.delay + kEndScreenTime;
    settleTime_ = std::max(kShortestSettleTime, longest);
}

void LevelInvariants::noteDropRules(const runtime::LevelPackage& package) {
    for (const runtime::DropRule& rule : package.dropRules) {
        const runtime::DropItems& taken = rule.items;
        switch (taken.form) {
            case runtime::DropItems::Form::Single:
                usedUpFlags_.emplace(taken.item, rule.flag);
                break;
            case runtime::DropItems::Form::Group:
                for (int k = 1; k <= taken.size; ++k)
                    usedUpFlags_.emplace(taken.stem + std::to_string(k),
                                         runtime::hitFlag(taken.stem + std::to_string(k)));
                break;
            case runtime::DropItems::Form::Counted:
                for (const std::string& member : taken.members)
                    usedUpFlags_.emplace(
                        member,
                        runtime::hitFlag(taken.stem + std::to_string(taken.memberNumber(member))));
                break;
        }
    }
}

void LevelInvariants::noteCloseRules(const runtime::LevelPackage& package) {
    for (const runtime::CloseRule& rule : package.closeRules) {
        const auto note = [&](const std::vector<runtime::Step>& steps, bool whenHolds) {
            for (const runtime::Step& step : steps) {
                if (step.op == runtime::Step::Op::RemoveInvItem)
                    closeRemovals_.emplace(step.item,
                                           CloseRemoval{rule.label, rule.when, whenHolds});
                // A composite item has no taken flag, but it can still be in two places.
                if (step.op == runtime::Step::Op::InvFun) items_.insert(step.clip);
            }
        };
        note(rule.then, true);
        note(rule.otherwise, false);
    }
}

// A consume case that takes the pressed item out of the bar uses it up: through the flag the
// same case sets (a board piece counts as placed), or, with no flag, for good as it is pressed,
// which nothing in the state store shows afterwards.
void LevelInvariants::noteConsumeCases(const runtime::LevelPackage& package) {
    for (const runtime::CloseUpTrigger& trigger : package.closeUpTriggers) {
        for (const runtime::ConsumeCase& consume : trigger.consume) {
            const auto set = std::find_if(
                consume.then.begin(), consume.then.end(),
                [](const runtime::Step& step) { return step.op == runtime::Step::Op::Set; });
            for (const runtime::Step& step : consume.then) {
                if (step.op != runtime::Step::Op::RemoveInvItem) continue;
                if (set != consume.then.end())
                    usedUpFlags_.emplace(step.item, set->flag);
                else
                    consumedOnPress_.insert(step.item);
            }
        }
    }
}

void LevelInvariants::noteKinds(const runtime::LevelPackage& package,
                                const runtime::KindCatalog& kinds) {
    const auto note = [&](const runtime::Element& element) { noteKind(element, kinds); };
    for (const runtime::Scene& scene : package.scenes)
        for (const runtime::Element& element : scene.content) forEachElement(element, note);
    for (const runtime::Instance& instance : package.instances)
        forEachElement(instance.element, note);
    for (const runtime::InterfaceObject& object : package.interfaceObjects)
        forEachElement(object.element, note);
}

// A kind that takes an item out of the bar does so as it sets the flags it writes (its
// solved flag); the flags it only reads lie under its gate.
void LevelInvariants::noteKind(const runtime::Element& element, const runtime::KindCatalog& kinds) {
    if (!element.isKind()) return;
    longestReveal_ = std::max(longestReveal_, revealFrames(element));
    const runtime::KindValidator* validator = kinds.find(element.kind);
    if (!validator) return;
    const runtime::KindReferences refs = validator->references(element);
    for (const runtime::KindReference& item : refs.usedUp)
        for (const runtime::KindReference& flag : refs.flags)
            if (!flag.path.starts_with("gate")) usedUpFlags_.emplace(item.name, flag.name);
}

// Used up: a drop rule has set the item's hit flag, a lock that takes it is solved, or a
// close rule took it out when its close-up closed (the rule's condition holds and the
// close-up no longer shows).
bool LevelInvariants::usedUp(runtime::SceneTimeline& level, const std::string& item) const {
    if (consumedOnPress_.count(item) != 0) return true;
    const auto [firstHit, endHit] = usedUpFlags_.equal_range(item);
    for (auto it = firstHit; it != endHit; ++it)
        if (level.Var().flag(it->second)) return true;
    const auto [firstClose, endClose] = closeRemovals_.equal_range(item);
    for (auto it = firstClose; it != endClose; ++it) {
        const CloseRemoval& removal = it->second;
        if (level.currentLabel() == removal.label) continue;
        if (runtime::conditionsHold(level, removal.when) == removal.whenHolds) return true;
    }
    return false;
}

std::vector<std::string> LevelInvariants::check(runtime::SceneTimeline& level, bool settled) const {
    std::vector<std::string> broken;
    checkNoItemTwice(level, broken);
    // While an item flies, the bar has moved its slots on but not yet listed the item, and
    // items taken meanwhile wait in their holders for their turn.
    const bool flying = level.bar().flying();
    if (!flying) checkSlots(level, settled, broken);
    if (!flying && !level.gameEnd()) checkTakenItemsInBar(level, broken);
    if (settled && !level.gameEnd() && !level.inputOn())
        broken.push_back("input is off after the level settled (label " + level.currentLabel() +
                         ")");
    return broken;
}

// An item is in the bar's strip, in the bar container (flying or dragged), or offered by a
// holder (it takes the pick-up press); other objects of its name are pictures of it.
void LevelInvariants::checkNoItemTwice(runtime::SceneTimeline& level,
                                       std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    const platform::Container* strip = liveStrip(level);
    const platform::Container* container = bar.barContainer();
    std::map<std::string, std::vector<std::string>> places;
    forEachBelow(level, [&](DisplayObject& object) {
        if (!items_.contains(object.name())) return;
        const platform::Container* parent = object.parent();
        if (strip && parent == strip)
            places[object.name()].push_back("the bar strip");
        else if (container && parent == container)
            places[object.name()].push_back("the bar container");
        else if (object.hasListener(platform::EventType::Press, "taken_fun"))
            places[object.name()].push_back("holder " + pathOf(object, level));
    });
    for (const auto& [item, where] : places) {
        if (where.size() < 2) continue;
        std::string list;
        for (const std::string& place : where) list += (list.empty() ? "" : ", ") + place;
        broken.push_back("item '" + item + "' is in " + std::to_string(where.size()) +
                         " places: " + list);
    }
}

// Listed item i of n (oldest first, from 1) belongs at x = pitch * (n + 1 - i) of the strip.
void LevelInvariants::checkSlots(runtime::SceneTimeline& level, bool settled,
                                 std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    const platform::Container* strip = liveStrip(level);
    const platform::Container* container = bar.barContainer();
    const auto& listed = bar.items();
    const DisplayPtr held = level.drag().draged() ? level.drag().tempMc() : nullptr;
    const double pitch = bar.geometry().pitch;
    const std::size_t n = listed.size();
    for (std::size_t i = 0; i < n; ++i) {
        const DisplayObject& item = *listed[i];
        const std::string name = "'" + item.name() + "'";
        const double slot = pitch * static_cast<double>(n - i);
        if (item.field("vx") != slot)
            broken.push_back("item " + name + " is listed " + std::to_string(i + 1) + " of " +
                             std::to_string(n) + " but its slot is x " + format(item.field("vx")) +
                             ", not " + format(slot));
        const bool isHeld = held.get() == &item;
        const platform::Container* home = isHeld ? container : strip;
        if (item.parent() != home) {
            broken.push_back("item " + name + " is listed but not in " +
                             (isHeld ? "the bar container while dragged" : "the bar strip"));
            continue;
        }
        if (settled && !isHeld &&
            (std::abs(item.x() - item.field("vx")) > 1e-6 ||
             std::abs(item.y() - item.field("vy")) > 1e-6))
            broken.push_back("item " + name + " settled at " + describe({item.x(), item.y()}) +
                             ", its slot is " + describe({item.field("vx"), item.field("vy")}));
    }
    for (const platform::Container* part : {strip, container}) {
        if (!part) continue;
        for (const DisplayPtr& child : part->children())
            if (items_.contains(child->name()) && !bar.isListed(*child))
                broken.push_back("item '" + child->name() + "' is in " +
                                 (part == strip ? "the bar strip" : "the bar container") +
                                 " but not listed in invArr");
    }
}

void LevelInvariants::checkTakenItemsInBar(runtime::SceneTimeline& level,
                                           std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    for (const std::string& item : takenFlagged_) {
        if (!isTaken(level, item) || usedUp(level, item)) continue;
        bool listed = false;
        for (const DisplayPtr& entry : bar.items()) listed = listed || entry->name() == item;
        if (!listed)
            broken.push_back("item '" + item + "' is taken and not used up but not in the bar");
    }
}

}  // namespace play
