/*
 * Checks a store of typed, named fields, together with the formulas for the score and the clock
 * text. Each store test starts from a fresh store with the same four fields, then writes, reads
 * and resets them by name, with describe giving a field of any type as text. A refusal shows as
 * false, 0 or an empty optional. The score tests run tables of input and expected result.
 */
#include "runtime/state/state_store.h"

#include <gtest/gtest.h>

#include "runtime/state/score.h"

namespace {

using runtime::FieldType;
using runtime::StateStore;

StateStore oysterLikeStore() {
    StateStore store;
    store.declare("Pause", FieldType::Boolean, false);
    store.declare("gameScore", FieldType::Number, 0.0);
    // Declared without a value, so it describes as "null" until text is set and again after a
    // reset.
    store.declare("cframe", FieldType::String, std::nullopt);
    store.declare("knifeTaken", FieldType::Boolean, false);
    return store;
}

TEST(StateStore, ComposedNamesReadAndWriteAndResetVarRestoresEverything) {
    StateStore store = oysterLikeStore();
    const std::string item = "knife";
    EXPECT_TRUE(store.setFlag(item + "Taken", true));
    EXPECT_TRUE(store.setNumber("gameScore", 5000));
    EXPECT_TRUE(store.setText("cframe", "p4"));
    EXPECT_TRUE(store.flag("knifeTaken"));
    EXPECT_EQ(store.describe("gameScore"), "5000");
    EXPECT_EQ(store.describe("cframe"), "p4");

    store.resetVar();
    EXPECT_EQ(store.describe("knifeTaken"), "false");
    EXPECT_EQ(store.describe("gameScore"), "0");
    EXPECT_EQ(store.describe("cframe"), "null");
}

TEST(StateStore, RefusesUnknownNamesWrongTypesAndDuplicates) {
    StateStore store = oysterLikeStore();
    EXPECT_FALSE(store.setFlag("axeTaken", true));
    EXPECT_FALSE(store.setNumber("knifeTaken", 1));
    EXPECT_FALSE(store.setFlag("gameScore", true));
    EXPECT_FALSE(store.declare("Pause", FieldType::Boolean, false));
    // The initial value has to match the declared type, so a Number that starts as true is
    // refused.
    EXPECT_FALSE(store.declare("count", FieldType::Number, true));
    // Reading a field as the wrong type gives false or 0, whereas describe on an unknown name
    // gives no value at all.
    EXPECT_FALSE(store.flag("gameScore"));
    EXPECT_EQ(store.number("knifeTaken"), 0);
    EXPECT_FALSE(store.describe("axeTaken").has_value());
}

// 600000 / 7 is 85714.28 and drops to 85714; 600000 / 600001 is just under 1 and drops to 0. Zero
// seconds scores 0 and must not reach the division.
TEST(Score, SixHundredThousandOverSecondsRoundedTowardZero) {
    const struct {
        double seconds;
        long long score;
    } cases[] = {{0, 0},      {1, 600000}, {7, 85714}, {120, 5000},
                 {600000, 1}, {600001, 0}, {700000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(runtime::scoreForSeconds(c.seconds), c.score) << c.seconds;
}

// 615 seconds is 10 * 60 + 15; 6000 is 100 whole minutes, so the minutes grow to three digits.
TEST(Score, ClockTextPadsToTwoDigitsAndDoesNotCapMinutes) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {615, "10:15"}, {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(runtime::clockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
