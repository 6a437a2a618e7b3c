/*
 * Plays one level with seeded random input, three runs with no prelude and three with a parsed
 * walkthrough script as prelude, and fails on a run error, a reported violation or too few
 * distinct labels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "tests/levels/oyster_fixture.h"
#include "tools/play/monkey.h"

namespace {

play::Script walkthrough() {
    std::ifstream file(kOysterWalkthrough);
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = play::parseScript(text.str());
    // An ASSERT cannot stand in a function that returns a value; after a failed parse std::get
    // throws, which gtest reports.
    EXPECT_TRUE(std::holds_alternative<play::Script>(parsed));
    return std::get<play::Script>(std::move(parsed));
}

// Bounded runs for every build; longer ones are run by hand with `play --monkey`.
TEST(OysterMonkey, RandomPlayBreaksNoInvariant) {
    constexpr int kSteps = 1500;
    const struct {
        std::uint64_t seed;
        bool alongTheWalkthrough;
    } cases[] = {{1, false}, {2, false}, {3, false}, {4, true}, {5, true}, {6, true}};
    const runtime::KindRegistry kinds = app::gameKinds();
    for (const auto& c : cases) {
        play::MonkeyRun run;
        run.seed = c.seed;
        run.steps = kSteps;
        if (c.alongTheWalkthrough) run.prelude = walkthrough();
        platform::RecordingLogger logger;
        const play::MonkeyResult result = play::runMonkey(run, kinds, kOysterFolder, logger);
        // An error ends the whole test, whereas violations pile up and let later seeds run.
        ASSERT_EQ(result.error, "");
        for (const std::string& violation : result.violations) ADD_FAILURE() << violation;
        // A monkey stuck on one screen would prove nothing.
        EXPECT_GE(result.labelsSeen.size(), 4u) << "seed " << c.seed;
    }
}

}  // namespace
