/*
 * Turns JSON conditions into Condition values and later tests them against the level's state. The
 * table kForms ties each kind to the field that marks it and to its wording in errors. Parsing
 * walks that table to pick a form, readForm fills in what the form needs, and conditionsHold
 * switches on the stored kind. A new kind needs a row in the table and a case in both switches.
 */
#include "runtime/package/condition.h"

#include <algorithm>
#include <array>

#include "runtime/package/json_node.h"
#include "runtime/state/state_store.h"

namespace runtime {

namespace {

// The window1 mark is the only field of the level a condition reads besides Var.
constexpr std::string_view kWindow1 = "window1";

struct KindForm {
    Condition::Kind kind;
    std::string_view field;
    std::string_view described;  // as an error lists it
};

constexpr std::array<KindForm, 4> kForms{{
    {Condition::Kind::FlagSet, "flag", "flag"},
    {Condition::Kind::FlagClear, "not_flag", "not_flag"},
    {Condition::Kind::CounterAtLeast, "counter", "counter with at_least"},
    {Condition::Kind::Window1, "field", "field"},
}};

// The search result is dereferenced unchecked, so every Kind must have a row in kForms.
const KindForm& formOf(Condition::Kind kind) {
    return *std::find_if(kForms.begin(), kForms.end(),
                         [kind](const KindForm& form) { return form.kind == kind; });
}

bool allows(const ConditionKinds& allowed, Condition::Kind kind) {
    return std::find(allowed.begin(), allowed.end(), kind) != allowed.end();
}

// "flag, not_flag, counter with at_least, or field"; "flag or counter with at_least".
std::string describe(const ConditionKinds& allowed) {
    std::string list;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        // Two kinds are parted by a bare space, giving "a or b"; from three on the comma stays
        // before the last one too, giving "a, b, or c".
        if (i > 0) list += allowed.size() > 2 ? ", " : " ";
        if (i > 0 && i + 1 == allowed.size()) list += "or ";
        list += formOf(allowed[i]).described;
    }
    return list;
}

// Expects that the caller found the kind's marking field in the node. Name and count keep their
// defaults where the kind does not use them.
Condition readForm(const JsonNode& node, Condition::Kind kind) {
    Condition condition;
    condition.kind = kind;
    switch (kind) {
        case Condition::Kind::FlagSet:
        case Condition::Kind::FlagClear: {
            const std::string_view field = formOf(kind).field;
            node.allowOnly({field});
            condition.name = node.field(field).string();
            break;
        }
        case Condition::Kind::CounterAtLeast: {
            node.allowOnly({"counter", "at_least"});
            condition.name = node.field("counter").string();
            const JsonNode count = node.field("at_least");
            condition.count = count.integer();
            // A counter is never below 0, so a smaller bound would hold always.
            if (condition.count < 1) count.fail("must be at least 1");
            break;
        }
        case Condition::Kind::Window1: {
            node.allowOnly({"field"});
            const JsonNode field = node.field("field");
            // The name is checked but not stored, as the kind alone says what to test.
            if (field.string() != kWindow1)
                field.fail("the only field a condition reads is \"window1\"");
            break;
        }
    }
    return condition;
}

// The first allowed form in table order whose field is present wins; any second marking field is
// left to readForm's allowOnly. A form that is not allowed is passed over, so it ends in the error
// below. That last fail must not return, since no value follows it.
Condition parseCondition(const JsonNode& node, const ConditionKinds& allowed) {
    for (const KindForm& form : kForms) {
        if (allows(allowed, form.kind) && node.has(form.field)) return readForm(node, form.kind);
    }
    node.expectObject();
    node.fail("expected a condition: " + describe(allowed));
}

bool holds(const Condition& condition, const ConditionFacts& facts) {
    switch (condition.kind) {
        case Condition::Kind::FlagSet:
            return facts.var.flag(condition.name);
        case Condition::Kind::FlagClear:
            return !facts.var.flag(condition.name);
        case Condition::Kind::CounterAtLeast:
            // The bound is inclusive: with a count of 3, a counter at 3 already holds.
            return facts.var.number(condition.name) >= condition.count;
        case Condition::Kind::Window1:
            return facts.window1;
    }
    return false;
}

}  // namespace

std::string_view Condition::field() const {
    return formOf(kind).field;
}

ConditionKinds anyCondition() {
    // Table order carries over to the list of kinds in error messages.
    ConditionKinds kinds;
    for (const KindForm& form : kForms) kinds.push_back(form.kind);
    return kinds;
}

std::vector<Condition> parseConditions(const JsonNode& node, const ConditionKinds& allowed) {
    std::vector<Condition> conditions;
    for (const JsonNode& entry : node.elements())
        conditions.push_back(parseCondition(entry, allowed));
    return conditions;
}

bool conditionsHold(const std::vector<Condition>& conditions, const ConditionFacts& facts) {
    // Stops at the first condition that does not hold.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&facts](const Condition& condition) { return holds(condition, facts); });
}

}  // namespace runtime
