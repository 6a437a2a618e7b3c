/*
 * Decides what happens when a held bar item is let go. reles_fun picks the one rule that applies
 * to the item in the current view, tests it against the rule's target, and on a hit applyHit
 * branches by the form of the rule's items. Those branches record progress in the level's
 * variables, and act carries out the resulting step on the target clip or a child of it. The drag
 * state says whether an item is held, and the inventory bar takes the item back or removes it.
 */
#include "runtime/level/drop_rules.h"

#include "platform/display/stage.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/level/stage_pointer.h"
#include "runtime/package/flag_names.h"

namespace runtime {

using platform::Clip;
using platform::DisplayObject;
using platform::DisplayPtr;

namespace {

bool shows(const Clip& clip, const FrameRef& state) {
    return state.isLabel() ? clip.currentLabel() == state.label
                           : clip.currentFrame() == state.frame;
}

void sendTo(Clip& clip, const FrameRef& at, bool play) {
    if (at.isLabel()) {
        if (play)
            clip.gotoAndPlay(std::string_view(at.label));
        else
            clip.gotoAndStop(std::string_view(at.label));
    } else if (play) {
        clip.gotoAndPlay(at.frame);
    } else {
        clip.gotoAndStop(at.frame);
    }
}

// Setting and checking a member both go through this name, so they agree: stem "key" with member 2
// gives the flag that hitFlag makes from "key2".
std::string memberFlag(const DropRule& rule, int member) {
    return hitFlag(rule.items.stem + std::to_string(member));
}

}  // namespace

void DropRules::stopDragOf(DisplayObject& item) const {
    platform::Stage* stage = level_.stage();
    if (stage && stage->dragged() == &item) stage->stopDrag();
}

void DropRules::reles_fun() {
    if (level_.gameEnd()) return;
    DragState& drag = level_.drag();
    const DisplayPtr item = drag.curMc();
    if (drag.holding() && item) {
        stopDragOf(*item);
        const DropRule* rule = decidingRule(item->name());
        // The hit has to be tested while the item still lies where it was dropped, because
        // returnToStrip moves it to its slot and so changes its bounds.
        const bool hit = rule && hits(*rule, *item);
        if (hit) applyHit(*rule, *item);
        // A hit item goes back to the strip as well; re_arrange_fun then takes it off its parent
        // and out of the list and closes the gap.
        bar_.returnToStrip(*item);
        if (hit) {
            level_.playSound("drop");
            bar_.re_arrange_fun(*item);
        } else {
            level_.playSound("dropfail");
        }
    }
    if (drag.holding()) drag.release();
    // Runs even when no item was held, but not after the game end, where the method has already
    // returned.
    level_.pointer().released();
}

void DropRules::leave_fun() {
    DragState& drag = level_.drag();
    if (level_.gameEnd() || !drag.holding()) return;
    if (const DisplayPtr item = drag.curMc()) {
        stopDragOf(*item);
        bar_.returnToStrip(*item);
    }
    drag.release();
    drag.forgetPressed();
}

// Only the first rule of the view that takes the item decides; no other is tried.
const DropRule* DropRules::decidingRule(const std::string& key) const {
    const std::string& here = level_.currentLabel();
    for (const DropRule& rule : rules_)
        if (rule.view == here && rule.items.memberNumber(key) > 0) return &rule;
    return nullptr;
}

Clip* DropRules::target(const DropRule& rule) const {
    DisplayObject* found = level_.childByName(rule.target);
    return found ? found->asClip() : nullptr;
}

// Bounding boxes decide, not the pointer, and visibility does not matter.
bool DropRules::hits(const DropRule& rule, DisplayObject& item) const {
    Clip* clip = target(rule);
    // A target that is not on the label or frame the rule asks for counts as a miss, even if the
    // boxes overlap.
    if (!clip || !shows(*clip, rule.targetState)) return false;
    // An empty hitArea means the whole target clip is the drop area.
    DisplayObject* area = rule.hitArea.empty() ? clip : clip->findByPath(rule.hitArea);
    return area && item.stageBounds().overlaps(area->stageBounds());
}

void DropRules::applyHit(const DropRule& rule, DisplayObject& item) {
    Clip* clip = target(rule);
    if (!clip) return;
    const int member = rule.items.memberNumber(item.name());
    switch (rule.items.form) {
        case DropItems::Form::Single:
            return hitSingle(rule, item, *clip);
        case DropItems::Form::Group:
            return hitGroup(rule, member, *clip);
        case DropItems::Form::Counted:
            return hitCounted(rule, member, *clip);
    }
}

void DropRules::hitSingle(const DropRule& rule, DisplayObject& item, Clip& target) {
    if (level_.traits().singleHitHidesItem) item.setVisible(false);
    level_.Var().setFlag(rule.flag, true);
    act(rule.targetAction, target);
}

void DropRules::hitGroup(const DropRule& rule, int member, Clip& target) {
    // The flag is set before groupComplete runs, so the current drop counts: with size 3 and
    // members 1 and 3 already in, dropping 2 completes the group.
    level_.Var().setFlag(memberFlag(rule, member), true);
    pieceAction(rule, member, target);
    if (rule.hasCompletion && groupComplete(rule)) act(rule.completion, target);
}

// Every member flag counts, however it was set.
bool DropRules::groupComplete(const DropRule& rule) const {
    for (int k = 1; k <= rule.items.size; ++k)
        if (!level_.Var().flag(memberFlag(rule, k))) return false;
    return true;
}

void DropRules::hitCounted(const DropRule& rule, int member, Clip& target) {
    level_.Var().setFlag(memberFlag(rule, member), true);
    const std::string& counter = rule.items.counter;
    // Unlike a group, completion here depends on this number and not on the member flags. It
    // already includes the current drop when it is compared: at size 3, going from 2 to 3
    // completes.
    level_.Var().setNumber(counter, level_.Var().number(counter) + 1);
    pieceAction(rule, member, target);
    if (!rule.hasCompletion) return;
    switch (rule.check) {
        case DropRule::Check::AtOnce:
            if (level_.Var().number(counter) >= rule.items.size) act(rule.completion, target);
            return;
        case DropRule::Check::Delayed:
            return completionCheckLater(rule);
        case DropRule::Check::None:
            return;
    }
}

// The check finds its target anew when it fires: the view may have been left, or the
// target rebuilt or moved on, in the meantime.
void DropRules::completionCheckLater(const DropRule& rule) {
    // The callback keeps a pointer to an element of rules_, so that vector must neither change nor
    // go away while a check is pending.
    const DropRule* checked = &rule;
    level_.timers().after(kCompletionCheckDelay, [this, checked] {
        if (level_.Var().number(checked->items.counter) < checked->items.size) return;
        if (level_.currentLabel() != checked->view) return;
        Clip* clip = target(*checked);
        // Only a target still on frame 1 gets the completion. If two checks are pending and the
        // first one moves the clip on, the second does nothing.
        if (!clip || clip->currentFrame() != 1) return;
        act(checked->completion, *clip);
    });
}

void DropRules::pieceAction(const DropRule& rule, int member, Clip& target) {
    DisplayObject* piece = target.childByName(rule.pieceChild + std::to_string(member));
    if (!piece) return;
    // Show works on any display object, so it is handled before the cast; the other operations
    // need the piece to be a clip.
    if (rule.pieceAction.op == Step::Op::Show) {
        piece->setVisible(true);
        return;
    }
    if (Clip* clip = piece->asClip()) act(rule.pieceAction, *clip);
}

void DropRules::act(const Step& step, Clip& target) {
    Clip* clip = &target;
    // Without a child path the step acts on the target itself. A named child that is missing or is
    // no clip drops the whole step, even one that would just set a flag.
    if (!step.child.empty()) {
        DisplayObject* child = target.findByPath(step.child);
        clip = child ? child->asClip() : nullptr;
        if (!clip) return;
    }
    switch (step.op) {
        case Step::Op::PlayFrom:
            sendTo(*clip, step.at, true);
            break;
        case Step::Op::StopAt:
            sendTo(*clip, step.at, false);
            break;
        case Step::Op::Set:
            level_.Var().setFlag(step.flag, true);
            break;
        default:
            break;
    }
}

}  // namespace runtime
