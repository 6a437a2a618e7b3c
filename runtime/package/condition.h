#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class JsonNode;
class StateStore;

// A test on the state store (or, for the Doll level's plank close-up, on whether that
// close-up has been shown). A list of conditions holds when all of them hold.
struct Condition {
    enum class Kind { FlagSet, FlagClear, CounterAtLeast, Window1 };
    Kind kind = Kind::FlagSet;
    std::string name;  // the flag or counter of `Var`
    int count = 0;     // CounterAtLeast only

    // The package field that gives the condition: "flag", "not_flag", "counter", "field".
    std::string_view field() const;

    bool operator==(const Condition&) const = default;
};

using ConditionKinds = std::vector<Condition::Kind>;

// Every kind of condition: what scene steps and rules may test.
ConditionKinds anyCondition();

// Reads a list of conditions, each of one of the `allowed` kinds.
std::vector<Condition> parseConditions(const JsonNode& node,
                                       const ConditionKinds& allowed = anyCondition());

// What conditions are tested against: the level's `Var` and whether the plank close-up
// has been shown.
struct ConditionFacts {
    const StateStore& var;
    bool window1 = false;
};

// Whether every condition holds (an empty list always does).
bool conditionsHold(const std::vector<Condition>& conditions, const ConditionFacts& facts);

}  // namespace runtime
