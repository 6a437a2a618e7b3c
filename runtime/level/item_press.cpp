/*
 * Turns a press on a bar item into a drag or a jump to a close-up scene, and later leads the
 * player back. press_fun looks for a trigger that lists the item and whose guard holds, then runs
 * its action; without one the item simply starts to drag. Each action stores the current view in
 * the cframe variable before it moves the timeline, and the close handlers read it back after
 * applying the close rule of the scene being left. Consume cases and close rules share one step
 * runner.
 */
#include "runtime/level/item_press.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_steps.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/level/stage_pointer.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

namespace {

bool names(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void ItemPress::press_fun(DisplayObject& item, const platform::Event& press) {
    if (level_.gameEnd() || level_.drag().busy()) return;
    level_.playSound("catch");
    level_.drag().pressed(item);
    bar_.liftOut(item);
    const platform::Point at = level_.stageToLocal(press.stagePoint);
    item.setPosition(at.x, at.y);
    const CloseUpTrigger* trigger = firingTrigger(item.name());
    if (trigger) {
        switch (trigger->action) {
            case CloseUpTrigger::Action::Hide:
                hide(item, *trigger);
                break;
            case CloseUpTrigger::Action::KeepVisible:
                keepVisible(item, *trigger);
                break;
            case CloseUpTrigger::Action::CancelAndConsume:
                // Leaves early because cancelAndConsume has already held and released the item;
                // the drag and the hold below would pick it up again.
                return cancelAndConsume(item, *trigger);
        }
    }
    // An item not dragged while its close-up shows stays at its press point until the
    // release puts it back.
    if (!trigger || level_.traits().closeUpPressDrags) {
        // Without a stage no drag starts, yet the pointer is still told and the item is still
        // held.
        if (platform::Stage* stage = level_.stage()) stage->startDrag(item);
        level_.pointer().dragStarted();
    }
    level_.drag().hold(item);
}

// Table order decides: the first trigger that lists the item and passes its guard wins, and a
// failed guard lets the search go on. The result points into rules_, or is null when nothing
// fires.
const CloseUpTrigger* ItemPress::firingTrigger(const std::string& key) const {
    for (const CloseUpTrigger& trigger : rules_.triggers)
        if (names(trigger.items, key) && guardHolds(trigger)) return &trigger;
    return nullptr;
}

// Every guard keeps a close-up from opening inside an item close-up.
bool ItemPress::guardHolds(const CloseUpTrigger& trigger) const {
    const std::string& here = level_.currentLabel();
    switch (level_.traits().closeUpGuard) {
        case CloseUpGuard::NoWindowNorTarget:
            return !level_.windows().window() && here != trigger.target;
        case CloseUpGuard::NotAtTarget:
            return here != trigger.target;
        case CloseUpGuard::BeforeCloseUps: {
            // The close-ups follow every room and zoom view on the timeline.
            int first = level_.totalFrames() + 1;
            // Starting one past the last frame lets the guard pass everywhere in a level without
            // close-ups. With close-ups on frames 15 and 17, first becomes 15, so frame 14 passes
            // and 15 does not.
            for (const CloseUpScene& closeUp : rules_.closeUps)
                first = std::min(first, closeUp.frame);
            return level_.currentFrame() < first;
        }
        case CloseUpGuard::OutsideCloseUps:
            return std::none_of(rules_.closeUps.begin(), rules_.closeUps.end(),
                                [&](const CloseUpScene& closeUp) { return closeUp.label == here; });
    }
    return false;
}

// Must run before the jump, as it reads where the timeline stands now. closebtn_func reads cframe
// as text and close_fun as a number, so labelCframe has to go together with closeButtonOnPress.
void ItemPress::rememberView() {
    if (level_.traits().labelCframe)
        level_.Var().setText("cframe", level_.currentLabel());
    else
        level_.Var().setNumber("cframe", level_.currentFrame());
}

void ItemPress::hide(DisplayObject& item, const CloseUpTrigger& trigger) {
    rememberView();
    if (level_.traits().itemPressOpensWindow) level_.windows().openWindow();
    level_.drag().openedCloseUp(item);
    item.setVisible(false);
    level_.gotoAndStop(std::string_view(trigger.target));
}

// Unlike hide, this opens no window, and the item vanishes only if the trigger lists it in
// hideItems and hideWhen holds.
void ItemPress::keepVisible(DisplayObject& item, const CloseUpTrigger& trigger) {
    if (names(trigger.hideItems, item.name()) && conditionsHold(level_, trigger.hideWhen))
        item.setVisible(false);
    level_.drag().openedCloseUp(item);
    rememberView();
    level_.gotoAndStop(std::string_view(trigger.target));
}

void ItemPress::cancelAndConsume(DisplayObject& item, const CloseUpTrigger& trigger) {
    if (level_.traits().itemPressOpensWindow) level_.windows().openWindow();
    // press_fun skips its own hold on this path, so the item is held here for the release to act
    // on. The null stands for a release without a pointer event.
    level_.drag().hold(item);
    level_.reles_fun(nullptr);
    rememberView();
    const std::string key = item.name();
    for (const ConsumeCase& consume : trigger.consume) {
        // An empty item list fits every item, so such a case works as a default and belongs after
        // the specific ones: the first case that fits runs and ends the loop.
        if (!consume.items.empty() && !names(consume.items, key)) continue;
        if (!conditionsHold(level_, consume.when)) continue;
        runCloseSteps(consume.then);
        break;
    }
    level_.gotoAndStop(std::string_view(trigger.target));
}

DisplayObject* ItemPress::closeButton() const {
    return level_.instance(level_.traits().closeButton);
}

// closeButtonOnPress chooses the handler as well as the event, and with it whether the way back
// goes by label or by frame.
void ItemPress::enterCloseUp() {
    DisplayObject* button = closeButton();
    if (!button) return;
    button->setVisible(true);
    if (level_.traits().closeButtonOnPress)
        button->addListener(EventType::Press, "closebtn_func",
                            [this](const platform::Event&) { closebtn_func(); });
    else
        button->addListener(EventType::Click, "close_fun",
                            [this](const platform::Event&) { close_fun(); });
}

void ItemPress::closebtn_func() {
    if (DisplayObject* button = closeButton()) {
        button->removeListener(EventType::Press, "closebtn_func");
        button->setVisible(false);
    }
    level_.windows().closeWindow();
    // Has to precede the jump, because the rule is found by the label of the scene still showing.
    applyCloseRule();
    if (const auto back = level_.Var().text("cframe")) level_.gotoAndStop(std::string_view(*back));
}

void ItemPress::close_fun() {
    level_.playSound("button");
    applyCloseRule();
    if (DisplayObject* button = closeButton()) button->setVisible(false);
    level_.gotoAndStop(static_cast<int>(level_.Var().number("cframe")));
}

// The first rule for this label settles it: if its condition fails, its otherwise steps run and
// later rules for the same label are not tried.
void ItemPress::applyCloseRule() {
    const std::string& here = level_.currentLabel();
    for (const CloseRule& rule : rules_.closeRules) {
        if (rule.label != here) continue;
        runCloseSteps(conditionsHold(level_, rule.when) ? rule.then : rule.otherwise);
        return;
    }
}

void ItemPress::runCloseSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.op) {
            case Step::Op::Set:
                level_.Var().setFlag(step.flag, true);
                break;
            case Step::Op::RemoveInvItem:
                level_.remove_inv_item(step.item);
                break;
            case Step::Op::InvFun:
                // The close-up's own clip of that name, never an older one already in the bar.
                if (DisplayObject* clip = level_.childByName(step.clip)) level_.inv_fun(*clip);
                break;
            case Step::Op::ShowAgain:
                // Only an item still in the bar comes back; one used up meanwhile stays gone.
                if (const platform::DisplayPtr item = level_.drag().zomMc())
                    if (bar_.isListed(*item)) item->setVisible(true);
                break;
            default:
                break;
        }
    }
}

}  // namespace runtime
