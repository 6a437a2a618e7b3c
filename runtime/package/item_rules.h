#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/package/steps.h"

namespace runtime {

// One case of a cancel-and-consume trigger's consume rule: the first case whose items
// hold the pressed item (all items when empty) and whose conditions hold runs its steps.
struct ConsumeCase {
    std::vector<std::string> items;
    std::vector<Condition> when;
    std::vector<Step> then;

    bool operator==(const ConsumeCase&) const = default;
};

// A press on one of `items` in the bar opens the close-up `target`, guarded as the
// variant guards close-ups.
struct CloseUpTrigger {
    enum class Action { Hide, KeepVisible, CancelAndConsume };
    std::vector<std::string> items;
    std::string target;
    Action action = Action::Hide;
    // Keep visible: these items are hidden after all when `hideWhen` holds.
    std::vector<std::string> hideItems;
    std::vector<Condition> hideWhen;
    std::vector<ConsumeCase> consume;

    bool operator==(const CloseUpTrigger&) const = default;
};

// Which dragged items a drop rule takes.
struct DropItems {
    enum class Form { Single, Group, Counted };
    Form form = Form::Single;
    std::string item;                  // Single
    std::string stem;                  // Group, Counted
    int size = 0;                      // Group; for Counted the number of members
    std::vector<std::string> members;  // Counted
    std::string counter;               // Counted: hittedNum<k>

    // The member number of `key`, or 0 when the rule does not take it.
    int memberNumber(const std::string& key) const;
    // The items the rule takes, with their member numbers (1 for a single item).
    std::vector<std::pair<std::string, int>> numbered() const;

    bool operator==(const DropItems&) const = default;
};

struct DropRule {
    enum class Check { None, AtOnce, Delayed };
    std::string view;
    DropItems items;
    std::string target;
    std::string hitArea;  // dotted path under the target; empty for the target itself
    FrameRef targetState{1, {}};
    std::string flag;        // Single: the flag set on a hit
    Step targetAction;       // Single
    std::string pieceChild;  // groups: the stem of the piece children
    Step pieceAction;        // groups
    bool hasCompletion = false;
    Step completion;            // groups
    Check check = Check::None;  // Counted: when the counter is compared

    bool operator==(const DropRule&) const = default;
};

// What closing the close-up `label` does: `then` when all of `when` holds (or always,
// when `when` is empty), else `otherwise`.
struct CloseRule {
    std::string label;
    std::vector<Condition> when;
    std::vector<Step> then;
    std::vector<Step> otherwise;

    bool operator==(const CloseRule&) const = default;
};

// The exit clip: `gover_fun` runs `delay` ms after it stops on its end frame.
struct EndTrigger {
    std::string scene;
    std::string clip;
    int delay = 0;

    bool operator==(const EndTrigger&) const = default;
};

// Taking `item` also hides the child `child` of the clip `clip` (the Garden level's bug
// and its shadow).
struct Shadow {
    std::string item;
    std::string clip;
    std::string child;

    bool operator==(const Shadow&) const = default;
};

}  // namespace runtime
