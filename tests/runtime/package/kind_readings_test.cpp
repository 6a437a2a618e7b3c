#include "runtime/package/kind_readings.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "nlohmann_bridge.h"

namespace runtime {
namespace {

// A kind whose params pass when they hold "door": it then names that door. It counts how often
// it is asked, and answers through the catalog's default `inspect`.
class CountingValidator : public KindValidator {
public:
    std::vector<KindProblem> check(const Element& instance) const override {
        ++checks;
        if (instance.params.root().find("door")) return {};
        return {{"door", "missing field"}};
    }
    KindReferences references(const Element& instance) const override {
        ++referenceLists;
        KindReferences refs;
        // The result of find is used untested, so this may run only on params that check has
        // passed.
        refs.doors.push_back({std::string(instance.params.root().find("door")->string()), "door"});
        return refs;
    }
    // Mutable, since the const check and references have to count their own calls.
    mutable int checks = 0;
    mutable int referenceLists = 0;
};

class OneKindCatalog : public KindCatalog {
public:
    const KindValidator* find(std::string_view kind) const override {
        return kind == "Gate" ? &gate : nullptr;
    }
    CountingValidator gate;
};

Element instanceOf(std::string kind, nlohmann::json params) {
    Element element;
    element.name = "gate1";
    element.kind = std::move(kind);
    element.params = testing::treeOf(params);
    return element;
}

TEST(KindReadings, ReadsEachInstanceOnceHoweverOftenItIsAsked) {
    const OneKindCatalog kinds;
    KindReadings readings(kinds);
    const Element gate = instanceOf("Gate", {{"door", "door1"}});
    const KindReading& first = readings.of(gate);
    const KindReading& again = readings.of(gate);
    // The addresses are compared, not the contents: an equal copy would not show that the first
    // reading was kept.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(kinds.gate.checks, 1);
    EXPECT_EQ(kinds.gate.referenceLists, 1);
    EXPECT_EQ(first.validator, &kinds.gate);
    ASSERT_EQ(first.findings.references.doors.size(), 1u);
    EXPECT_EQ(first.findings.references.doors[0].name, "door1");
}

TEST(KindReadings, FaultyParamsGiveTheirProblemAndNoReferences) {
    const OneKindCatalog kinds;
    KindReadings readings(kinds);
    const KindReading& reading = readings.of(instanceOf("Gate", nlohmann::json::object()));
    ASSERT_EQ(reading.findings.problems.size(), 1u);
    EXPECT_EQ(reading.findings.problems[0].path, "door");
    EXPECT_TRUE(reading.findings.references.doors.empty());
    // A count of 0 shows that references was not called at all, which matters because it needs the
    // "door" that is absent here.
    EXPECT_EQ(kinds.gate.referenceLists, 0);
}

TEST(KindReadings, AnUnknownKindHasNoValidator) {
    const OneKindCatalog kinds;
    KindReadings readings(kinds);
    const KindReading& reading = readings.of(instanceOf("Nothing", nlohmann::json::object()));
    EXPECT_EQ(reading.validator, nullptr);
    EXPECT_TRUE(reading.findings.problems.empty());
}

}  // namespace
}  // namespace runtime
