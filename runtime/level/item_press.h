#pragma once

#include "platform/display/display_object.h"
#include "runtime/level/item_rule_tables.h"

namespace runtime {

class SceneTimeline;
class InventoryBar;

// A press on an item in the bar: the drag start or the item's close-up by the level's
// close-up triggers, and the close-up scenes with their close button and close rules.
class ItemPress {
public:
    ItemPress(SceneTimeline& level, InventoryBar& bar, const ItemRuleTables& rules)
        : level_(level), bar_(bar), rules_(rules) {}

    void press_fun(platform::DisplayObject& item, const platform::Event& press);
    // What every item close-up scene does on entry besides its navigation part.
    void enterCloseUp();
    // The close button's press: back to the view by its label.
    void closebtn_func();
    // The close button's click: back to the view by its frame.
    void close_fun();

private:
    const CloseUpTrigger* firingTrigger(const std::string& key) const;
    bool guardHolds(const CloseUpTrigger& trigger) const;
    void hide(platform::DisplayObject& item, const CloseUpTrigger& trigger);
    void keepVisible(platform::DisplayObject& item, const CloseUpTrigger& trigger);
    void cancelAndConsume(platform::DisplayObject& item, const CloseUpTrigger& trigger);
    void rememberView();
    void applyCloseRule();
    void runCloseSteps(const std::vector<Step>& steps);
    platform::DisplayObject* closeButton() const;

    SceneTimeline& level_;
    InventoryBar& bar_;
    const ItemRuleTables& rules_;
};

}  // namespace runtime
