/*
 * Runs package conditions through their two steps: parseConditions turns a JSON list into
 * Condition values, and conditionsHold judges these against a StateStore and a window1 mark. The
 * good lists go through both steps, so a row fails if either the reading or the judging is wrong.
 * The bad lists must stop at the first step with a PackageProblem that carries the expected path
 * and message.
 */
#include "runtime/package/condition.h"

#include <gtest/gtest.h>

#include "nlohmann_bridge.h"
#include "runtime/package/json_node.h"
#include "runtime/state/state_store.h"

namespace {

using nlohmann::json;
using runtime::Condition;
using runtime::ConditionKinds;
using runtime::JsonNode;
using runtime::PackageProblem;
using runtime::StateStore;

// The rows below lean on these values: one flag is set, one is clear, and the counter stands at
// exactly 2, so a bound of 2 tests the edge and 3 lies just beyond it.
StateStore dollLikeStore() {
    StateStore store;
    store.declare("keyTaken", runtime::FieldType::Boolean, true);
    store.declare("cubvar", runtime::FieldType::Boolean, false);
    store.declare("hittedNum2", runtime::FieldType::Number, 2.0);
    return store;
}

struct HoldCase {
    const char* name;
    json list;
    // Handed to conditionsHold beside the store, which declares no field of this name.
    bool window1;
    bool holds;
};

class ConditionsHold : public testing::TestWithParam<HoldCase> {};

TEST_P(ConditionsHold, AllEntriesMustHoldOverVarAndTheWindow1Mark) {
    const HoldCase& c = GetParam();
    const StateStore var = dollLikeStore();
    const runtime::JsonTree list = runtime::testing::treeOf(c.list);
    const std::vector<Condition> conditions =
        runtime::parseConditions(JsonNode(list.root(), "when"));
    EXPECT_EQ(runtime::conditionsHold(conditions, {var, c.window1}), c.holds);
}

// An empty list holds, since no entry can fail. A counter's bound is inclusive: hittedNum2 is 2,
// so at_least 2 holds and at_least 3 does not. In SeveralOneFails keyTaken holds, but the clear
// cubvar makes the whole list fail.
INSTANTIATE_TEST_SUITE_P(
    Lists, ConditionsHold,
    testing::Values(
        HoldCase{"Empty", json::array(), false, true},
        HoldCase{"FlagSet", json::array({{{"flag", "keyTaken"}}}), false, true},
        HoldCase{"FlagClear", json::array({{{"flag", "cubvar"}}}), false, false},
        HoldCase{"NotFlagOfClear", json::array({{{"not_flag", "cubvar"}}}), false, true},
        HoldCase{"NotFlagOfSet", json::array({{{"not_flag", "keyTaken"}}}), false, false},
        HoldCase{"CounterReached", json::array({{{"counter", "hittedNum2"}, {"at_least", 2}}}),
                 false, true},
        HoldCase{"CounterShort", json::array({{{"counter", "hittedNum2"}, {"at_least", 3}}}), false,
                 false},
        HoldCase{"Window1Shown", json::array({{{"field", "window1"}}}), true, true},
        HoldCase{"Window1NotShown", json::array({{{"field", "window1"}}}), false, false},
        HoldCase{"SeveralAllHold",
                 json::array({{{"flag", "keyTaken"}},
                              {{"not_flag", "cubvar"}},
                              {{"counter", "hittedNum2"}, {"at_least", 1}}}),
                 false, true},
        HoldCase{"SeveralOneFails", json::array({{{"flag", "keyTaken"}}, {{"flag", "cubvar"}}}),
                 false, false}),
    [](const testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

TEST(ConditionReader, KeepsTheNameCountAndFieldOfEachEntry) {
    const json list = json::array({{{"not_flag", "cubvar"}},
                                   {{"counter", "hittedNum2"}, {"at_least", 2}},
                                   {{"field", "window1"}}});
    const runtime::JsonTree tree = runtime::testing::treeOf(list);
    const std::vector<Condition> conditions =
        runtime::parseConditions(JsonNode(tree.root(), "when"));
    ASSERT_EQ(conditions.size(), 3u);
    // Entries keep the order of the list. A flag entry has no count, so its third member is 0, and
    // field() gives back the JSON key the entry was written with.
    EXPECT_EQ(conditions[0], (Condition{Condition::Kind::FlagClear, "cubvar", 0}));
    EXPECT_EQ(conditions[1], (Condition{Condition::Kind::CounterAtLeast, "hittedNum2", 2}));
    EXPECT_EQ(conditions[2].kind, Condition::Kind::Window1);
    EXPECT_EQ(conditions[0].field(), "not_flag");
    EXPECT_EQ(conditions[1].field(), "counter");
    EXPECT_EQ(conditions[2].field(), "field");
}

struct BadCase {
    const char* name;
    json list;
    ConditionKinds allowed;
    std::string path;
    std::string problem;  // a part of the message
};

class BadConditions : public testing::TestWithParam<BadCase> {};

TEST_P(BadConditions, AreRefusedAtTheEntrysFieldPath) {
    const BadCase& c = GetParam();
    const runtime::JsonTree list = runtime::testing::treeOf(c.list);
    try {
        runtime::parseConditions(JsonNode(list.root(), "closeRules[2].when"), c.allowed);
        // FAIL returns from the test, so the checks in the catch block run only after a refusal.
        FAIL() << "accepted";
    } catch (const PackageProblem& problem) {
        EXPECT_EQ(problem.path(), c.path);
        EXPECT_NE(problem.problem().find(c.problem), std::string::npos) << problem.problem();
    }
}

// Narrower than anyCondition(): a not_flag entry is refused under this set, and the message then
// names just the two forms it allows.
const ConditionKinds kGate{Condition::Kind::FlagSet, Condition::Kind::CounterAtLeast};

// A fault of a whole entry is reported at its index, as in when[1] for the second entry, while a
// fault of one key adds that key. In TwoKeys flag is accepted and the leftover not_flag is the
// unknown one. An absent at_least is still reported under its own name, and a bound of 0 is
// refused because 1 is the lowest.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadConditions,
    testing::Values(
        BadCase{"NotAList", json{{"flag", "cubvar"}}, runtime::anyCondition(), "closeRules[2].when",
                "array"},
        BadCase{"NoKnownKey", json::array({{{"flag", "keyTaken"}}, {{"flags", "cubvar"}}}),
                runtime::anyCondition(), "closeRules[2].when[1]",
                "expected a condition: flag, not_flag, counter with at_least, or field"},
        BadCase{"NotAnObject", json::array({"keyTaken"}), runtime::anyCondition(),
                "closeRules[2].when[0]", "object"},
        BadCase{"TwoKeys", json::array({{{"flag", "keyTaken"}, {"not_flag", "cubvar"}}}),
                runtime::anyCondition(), "closeRules[2].when[0].not_flag", "unknown"},
        BadCase{"FlagNotAString", json::array({{{"flag", 3}}}), runtime::anyCondition(),
                "closeRules[2].when[0].flag", "string"},
        BadCase{"CounterWithoutBound", json::array({{{"counter", "hittedNum2"}}}),
                runtime::anyCondition(), "closeRules[2].when[0].at_least", "missing"},
        BadCase{"CounterBoundBelowOne", json::array({{{"counter", "hittedNum2"}, {"at_least", 0}}}),
                runtime::anyCondition(), "closeRules[2].when[0].at_least", "at least 1"},
        BadCase{"OtherField", json::array({{{"field", "window2"}}}), runtime::anyCondition(),
                "closeRules[2].when[0].field", "only field"},
        BadCase{"KindNotAllowedHere", json::array({{{"not_flag", "cubvar"}}}), kGate,
                "closeRules[2].when[0]", "expected a condition: flag or counter with at_least"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

}  // namespace
