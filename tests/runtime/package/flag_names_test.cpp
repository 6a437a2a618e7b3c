/*
 * Pins how flag names are built from item and door names, and how the item is recovered from a
 * taken flag.
 */
#include "runtime/package/flag_names.h"

#include <gtest/gtest.h>

namespace {

TEST(FlagNames, ComposedFromTheItemOrDoorName) {
    EXPECT_EQ(runtime::takenFlag("knife"), "knifeTaken");
    EXPECT_EQ(runtime::hitFlag("piece3"), "piece3Hitted");
    EXPECT_EQ(runtime::doorFlag("door2"), "door2_open");
}

TEST(FlagNames, TheItemOfATakenFlagAndNoneForOtherNames) {
    // The suffix counts only at the very end, in this exact case and after a non-empty name;
    // TakenTaken loses just one.
    const struct {
        const char* flag;
        std::optional<std::string> item;
    } cases[] = {
        {"knifeTaken", "knife"}, {"Taken", std::nullopt},       {"knifeHitted", std::nullopt},
        {"taken", std::nullopt}, {"knifeTakenx", std::nullopt}, {"TakenTaken", "Taken"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::itemOfTakenFlag(c.flag), c.item) << c.flag;
}

}  // namespace
