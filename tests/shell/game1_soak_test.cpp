#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game1_fixture.h"

namespace shell::testing {
namespace {

// What the shared engine holds once a level has gone home; every cycle must end with the same.
struct Leftovers {
    std::size_t timers;
    std::size_t tweens;
    bool stageListens;
    std::size_t stageChildren;
    bool operator==(const Leftovers&) const = default;
};

void PrintTo(const Leftovers& left, std::ostream* out) {
    *out << left.timers << " timers, " << left.tweens << " tweens, stage listens "
         << left.stageListens << ", " << left.stageChildren << " on the stage";
}

class Game1SoakTest : public Game1Fixture {
protected:
    static constexpr int kCycles = 200;

    Leftovers leftovers() {
        return {scheduler().pendingCount(), host.engine().tweener().runningCount(),
                stageHasListeners(), host.stage().numChildren()};
    }

    // Plays the level from its button up to a random moment: before its load completes, or a
    // random stretch of its walkthrough followed by a few random taps, waits and a held drag.
    void playToARandomMoment() {
        if (chance(random) < 0.1) {
            openLevel(1);
            advance(std::uniform_int_distribution<platform::Millis>(0, 30)(random));
            return;
        }
        play::Script stretch = script;
        std::uniform_int_distribution<std::size_t> length(1, script.commands.size());
        stretch.commands.resize(length(random));
        playScript(stretch);
        if (HasFatalFailure()) return;
        const int actions = std::uniform_int_distribution<int>(0, 4)(random);
        for (int action = 0; action < actions; ++action) randomAction();
    }

    // Below the shell's top band: the home button is pressed only when the cycle ends.
    void randomAction() {
        const platform::Point at{std::uniform_real_distribution<double>(0, 800)(random),
                                 std::uniform_real_distribution<double>(60, 480)(random)};
        const double roll = chance(random);
        if (roll < 0.4) {
            host.move(at);
            host.tap(at);
        } else if (roll < 0.8) {
            advance(std::uniform_int_distribution<platform::Millis>(0, 800)(random));
        } else if (!host.stage().isPointerDown()) {
            host.move(at);
            host.press(at);
            host.move({at.x + 30, at.y - 60});
        }
    }

    std::mt19937 random{20261227};
    std::uniform_real_distribution<double> chance{0, 1};
    const play::Script script = walkthrough();
};

TEST_F(Game1SoakTest, LoadAndHomeAtRandomMomentsLeaveNothingBehind) {
    std::optional<Leftovers> afterFirst;
    int loaded = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        playToARandomMoment();
        ASSERT_FALSE(HasFatalFailure());
        const std::weak_ptr<platform::DisplayObject> level =
            game() ? game()->self() : std::shared_ptr<platform::DisplayObject>();
        loaded += game() ? 1 : 0;
        pressHome();

        ASSERT_EQ(menu().currentLabel(), "start");
        ASSERT_TRUE(level.expired()) << "the level outlives its home";
        ASSERT_EQ(host.stage().dragged(), nullptr);
        if (!afterFirst) afterFirst = leftovers();
        ASSERT_EQ(leftovers(), *afterFirst);
        advance(std::uniform_int_distribution<platform::Millis>(0, 200)(random));
    }
    EXPECT_EQ(afterFirst->timers, shellTimers);
    EXPECT_EQ(afterFirst->tweens, 0u);
    EXPECT_FALSE(afterFirst->stageListens);
    EXPECT_GT(loaded, kCycles / 2);
    EXPECT_LT(loaded, kCycles) << "some homes came before their load completed";
}

}  // namespace
}  // namespace shell::testing
