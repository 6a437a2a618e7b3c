#include <gtest/gtest.h>

#include "app/kinds_catalog.h"
#include "tools/play/monkey.h"

namespace {

// The first tab-bar level under random play, bounded for every build; `play --monkey SEED
// STEPS --level Game2` runs longer ones by hand.
TEST(CoinStarMonkey, RandomPlayBreaksNoInvariant) {
    const runtime::KindRegistry kinds = app::gameKinds();
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/levels/coin_star";
    for (std::uint64_t seed : {1, 2, 3}) {
        play::MonkeyRun run;
        run.seed = seed;
        run.steps = 1500;
        run.level = "Game2";
        platform::RecordingLogger logger;
        const play::MonkeyResult result = play::runMonkey(run, kinds, folder, logger);
        ASSERT_EQ(result.error, "");
        for (const std::string& violation : result.violations) ADD_FAILURE() << violation;
        EXPECT_GE(result.labelsSeen.size(), 4u) << "seed " << seed;
    }
}

}  // namespace
