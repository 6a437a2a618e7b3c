/*
 * Reads the rules for using items: close-up triggers, drop rules, close rules, the end trigger and
 * shadows. Where an entry has several forms, the part that tells them apart is read first, namely
 * the action of a trigger or the kind of items in a drop rule. That choice settles which other
 * keys are allowed and which members get filled; the rest keep their defaults. The constant step
 * lists say which operations each place accepts and are handed to parseStep or parseSteps. Lists
 * of rules keep their document order.
 */
#include "runtime/package/flag_names.h"
#include "runtime/package/parse_forms.h"

namespace runtime {

namespace {

// Used for the "then" of a consume case. Close rules accept the same two operations and also
// InvFun and ShowAgain.
const StepOps kConsumeSteps{Step::Op::RemoveInvItem, Step::Op::Set};
const StepOps kCloseSteps{Step::Op::RemoveInvItem, Step::Op::InvFun, Step::Op::Set,
                          Step::Op::ShowAgain};
// A single item rule takes its action from this list; the next two lists serve group and counted
// rules, where Set is accepted as a completion but not as a piece action.
const StepOps kTargetActions{Step::Op::PlayFrom, Step::Op::StopAt};
const StepOps kPieceActions{Step::Op::Show, Step::Op::PlayFrom};
const StepOps kCompletions{Step::Op::PlayFrom, Step::Op::StopAt, Step::Op::Set};

// Refuses a list that is written but empty. For an optional list, empty items in the result
// therefore mean that the key was left out.
std::vector<std::string> parseItemList(const JsonNode& node) {
    std::vector<std::string> items = node.strings();
    if (items.empty()) node.fail("name at least one item");
    return items;
}

CloseUpTrigger::Action parseAction(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "hide") return CloseUpTrigger::Action::Hide;
    if (name == "keep_visible") return CloseUpTrigger::Action::KeepVisible;
    if (name == "cancel_and_consume") return CloseUpTrigger::Action::CancelAndConsume;
    node.fail("unknown action \"" + name + "\" (hide, keep_visible, cancel_and_consume)");
}

// Both "items" and "when" may be left out of a case, which leaves them empty, but "then" is
// required. Cases keep their order.
std::vector<ConsumeCase> parseConsume(const JsonNode& node) {
    std::vector<ConsumeCase> cases;
    for (const JsonNode& entry : node.elements()) {
        entry.allowOnly({"items", "when", "then"});
        ConsumeCase rule;
        if (const auto items = entry.optionalField("items")) rule.items = parseItemList(*items);
        if (const auto when = entry.optionalField("when")) rule.when = parseConditions(*when);
        rule.then = parseSteps(entry.field("then"), kConsumeSteps);
        cases.push_back(std::move(rule));
    }
    if (cases.empty()) node.fail("a consume rule needs at least one case");
    return cases;
}

// The action is read before any key check because it decides the permitted keys: "consume" beside
// the action "hide" is refused, for example. Items and target are common to all three actions and
// are read after the switch.
CloseUpTrigger parseTrigger(const JsonNode& node) {
    CloseUpTrigger trigger;
    trigger.action = parseAction(node.field("action"));
    switch (trigger.action) {
        case CloseUpTrigger::Action::Hide:
            node.allowOnly({"items", "target", "action"});
            break;
        case CloseUpTrigger::Action::KeepVisible:
            node.allowOnly({"items", "target", "action", "hide_items", "hide_when"});
            // The two keys must both be present or both be absent. That is why the code below can
            // test for hide_items alone and then read hide_when as a required field.
            if (node.has("hide_items") != node.has("hide_when")) {
                node.fail("hide_items and hide_when go together");
            }
            if (const auto items = node.optionalField("hide_items")) {
                trigger.hideItems = parseItemList(*items);
                trigger.hideWhen = parseConditions(node.field("hide_when"));
            }
            break;
        case CloseUpTrigger::Action::CancelAndConsume:
            node.allowOnly({"items", "target", "action", "consume"});
            trigger.consume = parseConsume(node.field("consume"));
            break;
    }
    trigger.items = parseItemList(node.field("items"));
    trigger.target = node.field("target").string();
    return trigger;
}

// The text in what opens the message, as in "a group size must be at least 1".
int parsePositive(const JsonNode& node, const char* what) {
    const int value = node.integer();
    if (value < 1) node.fail(std::string(what) + " must be at least 1");
    return value;
}

DropItems parseDropItems(const JsonNode& node) {
    // Counts how many of the three keys are present. An item beside a group gives 2 and none of
    // them gives 0, and both fail. After this check the last branch below can take "counted" as
    // present.
    const int forms = int(node.has("item")) + int(node.has("group")) + int(node.has("counted"));
    if (forms != 1) node.fail("give exactly one of item, group and counted");
    DropItems items;
    if (const auto item = node.optionalField("item")) {
        items.form = DropItems::Form::Single;
        items.item = item->string();
    } else if (const auto group = node.optionalField("group")) {
        group->allowOnly({"stem", "size"});
        items.form = DropItems::Form::Group;
        items.stem = group->field("stem").string();
        items.size = parsePositive(group->field("size"), "a group size");
    } else {
        const JsonNode counted = node.field("counted");
        counted.allowOnly({"stem", "members", "counter"});
        items.form = DropItems::Form::Counted;
        items.stem = counted.field("stem").string();
        items.members = parseItemList(counted.field("members"));
        // The size is derived, not written in the document: three members give size 3. As
        // parseItemList refuses an empty list, the size is at least 1, the same lower limit as for
        // a group.
        items.size = static_cast<int>(items.members.size());
        items.counter = counted.field("counter").string();
    }
    return items;
}

DropRule::Check parseCheck(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "at_once") return DropRule::Check::AtOnce;
    if (name == "delayed") return DropRule::Check::Delayed;
    node.fail("unknown completion check \"" + name + "\" (at_once, delayed)");
}

// Needs rule.items filled beforehand, because the flag defaults to hitFlag of the item. The node
// is the whole rule, so the permitted keys include those that parseDropRule reads itself.
void parseSingleRule(const JsonNode& node, DropRule& rule) {
    node.allowOnly({"view", "item", "target", "hit_area", "target_state", "flag", "target_action"});
    rule.flag = node.stringOr("flag", hitFlag(rule.items.item));
    rule.targetAction = parseStep(node.field("target_action"), kTargetActions);
}

// Serves both forms that have several pieces. A key added to parseDropRule must be added to both
// lists here and to the one in parseSingleRule.
void parseGroupRule(const JsonNode& node, DropRule& rule) {
    const bool counted = rule.items.form == DropItems::Form::Counted;
    if (counted) {
        node.allowOnly({"view", "counted", "target", "hit_area", "target_state", "piece_child",
                        "piece_action", "completion", "completion_check"});
    } else {
        node.allowOnly({"view", "group", "target", "hit_area", "target_state", "piece_child",
                        "piece_action", "completion"});
    }
    // Without "piece_child" the stem of the items is used.
    rule.pieceChild = node.stringOr("piece_child", rule.items.stem);
    rule.pieceAction = parseStep(node.field("piece_action"), kPieceActions);
    // A group must have a completion, so a missing one is an error at once. A counted rule may
    // leave it out, which gives an empty optional.
    const auto completion = counted ? node.optionalField("completion") : node.field("completion");
    if (completion) {
        rule.hasCompletion = true;
        rule.completion = parseStep(*completion, kCompletions);
    }
    // For counted rules the completion and its check come as a pair: a completion without a check
    // fails on the missing field, and a check without a completion is refused. A group has no such
    // key, so its check keeps the default.
    if (counted && rule.hasCompletion) {
        rule.check = parseCheck(node.field("completion_check"));
    } else if (counted && node.has("completion_check")) {
        node.field("completion_check").fail("a check needs a completion");
    }
}

// The items come first since their form picks the function that checks the keys and reads the
// rest. An absent hit_area is stored as an empty text.
DropRule parseDropRule(const JsonNode& node) {
    DropRule rule;
    rule.items = parseDropItems(node);
    rule.view = node.field("view").string();
    rule.target = node.field("target").string();
    rule.hitArea = node.stringOr("hit_area", "");
    if (const auto state = node.optionalField("target_state")) {
        state->allowOnly({"frame", "label"});
        rule.targetState = parseFrameRef(*state);
    }
    if (rule.items.form == DropItems::Form::Single) {
        parseSingleRule(node, rule);
    } else {
        parseGroupRule(node, rule);
    }
    return rule;
}

}  // namespace

std::vector<CloseUpTrigger> parseTriggers(const JsonNode& node) {
    std::vector<CloseUpTrigger> triggers;
    for (const JsonNode& entry : node.elements()) triggers.push_back(parseTrigger(entry));
    return triggers;
}

std::vector<DropRule> parseDropRules(const JsonNode& node) {
    std::vector<DropRule> rules;
    for (const JsonNode& entry : node.elements()) rules.push_back(parseDropRule(entry));
    return rules;
}

std::vector<CloseRule> parseCloseRules(const JsonNode& node) {
    std::vector<CloseRule> rules;
    for (const JsonNode& entry : node.elements()) {
        entry.allowOnly({"label", "when", "then", "otherwise"});
        CloseRule rule;
        rule.label = entry.field("label").string();
        if (const auto when = entry.optionalField("when")) rule.when = parseConditions(*when);
        rule.then = parseSteps(entry.field("then"), kCloseSteps);
        if (const auto otherwise = entry.optionalField("otherwise")) {
            // An "otherwise" is for conditions that do not hold, so without a "when" there would
            // be no case in which it applies.
            if (!entry.has("when")) otherwise->fail("otherwise needs a when");
            rule.otherwise = parseSteps(*otherwise, kCloseSteps);
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

EndTrigger parseEndTrigger(const JsonNode& node) {
    node.allowOnly({"scene", "clip", "delay"});
    EndTrigger trigger;
    trigger.scene = node.field("scene").string();
    trigger.clip = node.field("clip").string();
    const JsonNode delay = node.field("delay");
    trigger.delay = delay.integer();
    // A delay of 0 is accepted; -1 fails.
    if (trigger.delay < 0) delay.fail("a delay cannot be negative");
    return trigger;
}

// All three keys are required. The values are placed by position, so their order here must match
// the order of the members in Shadow.
std::vector<Shadow> parseShadows(const JsonNode& node) {
    std::vector<Shadow> shadows;
    for (const JsonNode& entry : node.elements()) {
        entry.allowOnly({"item", "clip", "child"});
        shadows.push_back({entry.field("item").string(), entry.field("clip").string(),
                           entry.field("child").string()});
    }
    return shadows;
}

}  // namespace runtime
