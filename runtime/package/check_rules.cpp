/*
 * Checks that the rules of a level package refer to scenes, clips, flags, counters and items that
 * its index can resolve, and reports a failure with the path of the offending field. The two entry
 * points at the end share one PackageIndex: checkSceneSteps walks what happens on entering a
 * scene, and checkItemRules walks the rules about items, then the end trigger, shadows and clues.
 * Some steps also add items to the index while they are checked. The item look-ups depend on those
 * additions, so the scene steps go first and the clips handed over by close rules come next.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/package/flag_names.h"
#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

// The path names the condition list; the index and condition.field() are appended so that a
// failure points at the exact key. Setting and clearing conditions need the same thing, a declared
// flag.
void checkConditions(const PackageIndex& index, const std::vector<Condition>& conditions,
                     const std::string& path) {
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        const Condition& condition = conditions[c];
        const std::string at = indexPath(path, c);
        switch (condition.kind) {
            case Condition::Kind::FlagSet:
            case Condition::Kind::FlagClear:
                index.requireFlag(condition.name, joinPath(at, condition.field()));
                break;
            case Condition::Kind::CounterAtLeast:
                index.requireCounter(condition.name, joinPath(at, condition.field()));
                break;
            case Condition::Kind::Window1:
                // This kind looks up no name in the index: the variant alone decides whether the
                // condition is allowed.
                if (!traitsOf(index.package().variant).window1Flag) {
                    failAt(joinPath(at, condition.field()),
                           "window1 belongs to the tab-bar-view-lists variant");
                }
                break;
        }
    }
}

// Steps that name flags and items only (consume rules and close rules).
void checkItemSteps(const PackageIndex& index, const std::vector<Step>& steps,
                    const std::string& path) {
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::string at = indexPath(path, s);
        // Other operations pass without a look-up. An InvFun step in a close rule has had its clip
        // checked by checkCloseRuleLabels before this runs.
        if (steps[s].op == Step::Op::Set) index.requireFlag(steps[s].flag, joinPath(at, "flag"));
        if (steps[s].op == Step::Op::RemoveInvItem)
            index.requireItem(steps[s].item, joinPath(at, "item"));
    }
}

// Takes the index by non-const reference because an AddListFun step adds to it; the other cases
// only look things up.
void checkSceneStep(PackageIndex& index, const Scene& scene, const Step& step,
                    const std::string& path) {
    switch (step.op) {
        case Step::Op::Set:
            index.requireFlag(step.flag, joinPath(path, "flag"));
            break;
        case Step::Op::AddListFun:
            // The item has to be placed on this very scene, and the flag that takenFlag derives
            // from its name has to exist, before the name is added as an item. The step has no
            // field for that flag, so its absence is reported on "item".
            index.requirePlaced(scene, step.item, joinPath(path, "item"));
            index.requireFlag(takenFlag(step.item), joinPath(path, "item"));
            index.addItem(step.item);
            break;
        case Step::Op::Hide:
            // A hidden clip must be placed on the scene being entered; being placed on another
            // scene is not enough.
            index.requirePlaced(scene, step.clip, joinPath(path, "clip"));
            checkConditions(index, step.when, joinPath(path, "when"));
            break;
        case Step::Op::SetWindow1:
            if (!traitsOf(index.package().variant).window1Flag) {
                failAt(joinPath(path, "do"), "window1 belongs to the tab-bar-view-lists variant");
            }
            break;
        default:
            break;
    }
}

// Close rules may hand a clip of their close-up to the bar: it becomes an item.
void checkCloseRuleLabels(PackageIndex& index) {
    const LevelPackage& package = index.package();
    std::map<std::string, std::size_t> seen;
    for (std::size_t r = 0; r < package.closeRules.size(); ++r) {
        const CloseRule& rule = package.closeRules[r];
        const std::string path = indexPath("close_rules", r);
        // The close-up found here is kept because the clips handed over below must be placed on
        // that same scene.
        const Scene& closeUp = index.requireCloseUp(rule.label, joinPath(path, "label"));
        // emplace leaves the first entry in place, so the message can name the earlier rule. If
        // rules 0 and 2 share a label, the failure is at close_rules[2].label and mentions
        // close_rules[0].
        if (const auto [at, added] = seen.emplace(rule.label, r); !added) {
            failAt(joinPath(path, "label"), inQuotes(rule.label) +
                                                " has a close rule already (close_rules[" +
                                                std::to_string(at->second) + "])");
        }
        // The loop runs over pointers to the two lists, so comparing the address with &rule.then
        // tells which branch name belongs in the path.
        for (const auto* steps : {&rule.then, &rule.otherwise}) {
            const std::string branch = joinPath(path, steps == &rule.then ? "then" : "otherwise");
            for (std::size_t s = 0; s < steps->size(); ++s) {
                if ((*steps)[s].op != Step::Op::InvFun) continue;
                index.requirePlaced(closeUp, (*steps)[s].clip,
                                    joinPath(indexPath(branch, s), "clip"));
                // A clip from either branch becomes an item, whatever the rule's conditions are,
                // since later rules may refer to it in both cases.
                index.addItem((*steps)[s].clip);
            }
        }
    }
}

// Kept apart from checkCloseRuleLabels because a step may remove an item that a later close rule
// hands over. With a single pass, close_rules[0] could not name an item that close_rules[1] adds.
void checkCloseRules(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    for (std::size_t r = 0; r < package.closeRules.size(); ++r) {
        const CloseRule& rule = package.closeRules[r];
        const std::string path = indexPath("close_rules", r);
        checkConditions(index, rule.when, joinPath(path, "when"));
        checkItemSteps(index, rule.then, joinPath(path, "then"));
        checkItemSteps(index, rule.otherwise, joinPath(path, "otherwise"));
    }
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void checkTriggers(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    // Maps an item to the trigger that listed it first. The map spans all triggers, so an item
    // opens one close-up at most; an item repeated inside one trigger fails too, and the message
    // then names that same trigger.
    std::map<std::string, std::size_t> openedBy;
    for (std::size_t t = 0; t < package.closeUpTriggers.size(); ++t) {
        const CloseUpTrigger& trigger = package.closeUpTriggers[t];
        const std::string path = indexPath("closeup_triggers", t);
        index.requireCloseUp(trigger.target, joinPath(path, "target"));
        for (std::size_t i = 0; i < trigger.items.size(); ++i) {
            const std::string at = indexPath(joinPath(path, "items"), i);
            index.requireItem(trigger.items[i], at);
            if (const auto [first, added] = openedBy.emplace(trigger.items[i], t); !added) {
                failAt(at, inQuotes(trigger.items[i]) +
                               " opens a close-up already (closeup_triggers[" +
                               std::to_string(first->second) + "])");
            }
        }
        // Hidden items must be a subset of the trigger's own items. Those have passed requireItem
        // above, so membership is enough here.
        for (std::size_t i = 0; i < trigger.hideItems.size(); ++i) {
            if (!contains(trigger.items, trigger.hideItems[i])) {
                failAt(indexPath(joinPath(path, "hide_items"), i), "not an item of this trigger");
            }
        }
        checkConditions(index, trigger.hideWhen, joinPath(path, "hide_when"));
        for (std::size_t c = 0; c < trigger.consume.size(); ++c) {
            const ConsumeCase& rule = trigger.consume[c];
            const std::string at = indexPath(joinPath(path, "consume"), c);
            // The items of a consume case follow the same subset rule, while its steps go through
            // the general flag and item look-ups.
            for (std::size_t i = 0; i < rule.items.size(); ++i) {
                if (!contains(trigger.items, rule.items[i])) {
                    failAt(indexPath(joinPath(at, "items"), i), "not an item of this trigger");
                }
            }
            checkConditions(index, rule.when, joinPath(at, "when"));
            checkItemSteps(index, rule.then, joinPath(at, "then"));
        }
    }
}

// Checks drop rules one at a time and remembers which items earlier rules took in which view. The
// conflict check works only if one checker sees the whole list. It keeps a reference to the index,
// which must outlive it.
class DropRuleChecker {
public:
    explicit DropRuleChecker(const PackageIndex& index) : index_(index) {}

    void check(const DropRule& rule, const std::string& path) {
        const Scene& view = index_.requireGameScene(rule.view, joinPath(path, "view"));
        // The target must be an instance on the rule's view. The returned element is what the hit
        // area, child and piece look-ups search.
        const Element& target = index_.requireInstance(view, rule.target, joinPath(path, "target"));
        // An empty hit area means that none was named, so there is no child to look for.
        if (!rule.hitArea.empty() && !target.find(rule.hitArea)) {
            failAt(joinPath(path, "hit_area"),
                   inQuotes(rule.target) + " has no child " + inQuotes(rule.hitArea));
        }
        // Every form other than Single goes to checkGroup, which then separates counted items from
        // a plain group.
        if (rule.items.form == DropItems::Form::Single) {
            checkSingle(rule, target, path);
        } else {
            checkGroup(rule, target, path);
        }
        claimItems(rule, path);
    }

private:
    void checkSingle(const DropRule& rule, const Element& target, const std::string& path) {
        index_.requireItem(rule.items.item, joinPath(path, "item"));
        // If the rule's flag equals the one hitFlag derives from the item, a missing flag is
        // reported on "item", because the item name determines it. Any other flag is reported on
        // "flag".
        const bool composed = rule.flag == hitFlag(rule.items.item);
        index_.requireFlag(rule.flag, joinPath(path, composed ? "item" : "flag"));
        const std::string& child = rule.targetAction.child;
        if (!child.empty() && !target.find(child)) {
            failAt(joinPath(path, "target_action.child"),
                   inQuotes(rule.target) + " has no child " + inQuotes(child));
        }
    }

    // Ties each member to a child of the target by number. With stem "gem" and piece child "slot",
    // the member "gem3" has number 3 and needs a child "slot3" on the target, besides being an
    // item with its own hit flag.
    void checkGroup(const DropRule& rule, const Element& target, const std::string& path) {
        const bool counted = rule.items.form == DropItems::Form::Counted;
        const std::string itemsPath = joinPath(path, counted ? "counted" : "group");
        // When the piece prefix equals the stem, a missing piece is reported on the item list;
        // only a prefix that differs is reported on "piece_child".
        const std::string piecePath =
            rule.pieceChild == rule.items.stem ? itemsPath : joinPath(path, "piece_child");
        const auto members = rule.items.numbered();
        for (std::size_t m = 0; m < members.size(); ++m) {
            const auto& [key, number] = members[m];
            // Counted members are listed one by one, so each has its own path. A plain group has a
            // single path for all its members.
            const std::string at =
                counted ? indexPath(joinPath(itemsPath, "members"), m) : itemsPath;
            // Number 0 marks a key that does not fit the stem. It must be caught before the number
            // is used to build the piece name below.
            if (number == 0)
                failAt(at, inQuotes(key) + " is not " + inQuotes(rule.items.stem) +
                               " followed by a number");
            index_.requireItem(key, at);
            index_.requireFlag(hitFlag(key), at);
            const std::string piece = rule.pieceChild + std::to_string(number);
            if (!target.find(piece))
                failAt(piecePath, inQuotes(rule.target) + " has no piece child " + inQuotes(piece));
        }
        if (counted) index_.requireCounter(rule.items.counter, joinPath(itemsPath, "counter"));
        // The member's number already picks the child that the piece action works on, so a child
        // named here would compete with it.
        if (!rule.pieceAction.child.empty()) {
            failAt(joinPath(path, "piece_action.child"),
                   "the piece action acts on the member's piece child");
        }
        // Only a completion that sets something names a flag; other completions skip this look-up.
        if (rule.hasCompletion && rule.completion.op == Step::Op::Set) {
            index_.requireFlag(rule.completion.flag, joinPath(path, "completion.flag"));
        }
        if (rule.hasCompletion && !rule.completion.child.empty()) {
            failAt(joinPath(path, "completion.child"), "the completion acts on the target itself");
        }
    }

    // One rule per pair of view and item: a later rule for the same pair could never run.
    void claimItems(const DropRule& rule, const std::string& path) {
        for (const auto& [key, number] : rule.items.numbered()) {
            // The view is part of the key, so the same item may be dropped in two views. If
            // drop_rules[0] takes "key" in "p4", a later rule for "key" in "p4" fails, while one
            // in "p5" passes.
            const auto [at, added] = claimed_.emplace(std::make_pair(rule.view, key), path);
            if (!added) {
                failAt(path, inQuotes(key) + " in " + inQuotes(rule.view) + " is taken by " +
                                 at->second + " already");
            }
        }
    }

    const PackageIndex& index_;
    // From a pair of view and item to the path of the rule that took it; the path is kept for the
    // message.
    std::map<std::pair<std::string, std::string>, std::string> claimed_;
};

void checkDropRules(const PackageIndex& index) {
    // Created once outside the loop so that its claims carry over from rule to rule.
    DropRuleChecker checker(index);
    const LevelPackage& package = index.package();
    for (std::size_t r = 0; r < package.dropRules.size(); ++r) {
        checker.check(package.dropRules[r], indexPath("drop_rules", r));
    }
}

void checkEndTrigger(const PackageIndex& index) {
    const EndTrigger& trigger = index.package().endTrigger;
    const Scene& scene = index.requireGameScene(trigger.scene, "end_trigger.scene");
    // The clip must be an instance on the trigger's own scene, hence the scene is resolved first.
    index.requireInstance(scene, trigger.clip, "end_trigger.clip");
}

void checkShadows(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    for (std::size_t s = 0; s < package.shadows.size(); ++s) {
        const Shadow& shadow = package.shadows[s];
        const std::string path = indexPath("shadows", s);
        index.requireItem(shadow.item, joinPath(path, "item"));
        // The look-up covers the game scenes as a whole, since a shadow names no scene. It gives
        // null when nothing matches, so the test has to come before clip->find below.
        const Element* clip = index.placedAnywhere(shadow.clip);
        if (!clip)
            failAt(joinPath(path, "clip"),
                   "nothing named " + inQuotes(shadow.clip) + " is placed in a game scene");
        if (!clip->find(shadow.child)) {
            failAt(joinPath(path, "child"),
                   inQuotes(shadow.clip) + " has no child " + inQuotes(shadow.child));
        }
    }
}

void checkClues(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    for (std::size_t c = 0; c < package.clues.size(); ++c) {
        const Clue& clue = package.clues[c];
        const std::string path = indexPath("clues", c);
        index.requireGameScene(clue.scene, joinPath(path, "scene"));
        // A clue without a clip needs only its scene to be valid.
        if (clue.forClip.empty()) continue;
        bool found = false;
        // The search covers the instances of the whole package, so the clip need not be placed on
        // the clue's scene.
        for (const Instance& instance : package.instances)
            found = found || instance.element.name == clue.forClip;
        if (!found)
            failAt(joinPath(path, "for"),
                   "no puzzle clip instance is named " + inQuotes(clue.forClip));
    }
}

}  // namespace

// Has to run before checkItemRules: the items added by AddListFun steps are the ones that its
// rules may name.
void checkSceneSteps(PackageIndex& index) {
    const LevelPackage& package = index.package();
    for (std::size_t s = 0; s < package.scenes.size(); ++s) {
        const Scene& scene = package.scenes[s];
        const std::string path = joinPath(indexPath("scenes", s), "on_enter");
        for (std::size_t i = 0; i < scene.onEnter.size(); ++i) {
            // stepPaths can be shorter than onEnter. A step with a recorded path is reported
            // there; one beyond the end gets a path from its position in "on_enter".
            const bool written = i < scene.stepPaths.size();
            checkSceneStep(index, scene, scene.onEnter[i],
                           written ? scene.stepPaths[i] : indexPath(path, i));
        }
    }
}

// checkCloseRuleLabels stays first because it adds the last items. The references in usedUp and
// the checks below call requireItem, and would reject an item handed over by a close rule if they
// ran earlier.
void checkItemRules(PackageIndex& index, const std::vector<KindReference>& usedUp) {
    checkCloseRuleLabels(index);
    for (const KindReference& ref : usedUp) index.requireItem(ref.name, ref.path);
    checkTriggers(index);
    checkDropRules(index);
    checkCloseRules(index);
    checkEndTrigger(index);
    checkShadows(index);
    checkClues(index);
}

}  // namespace runtime
