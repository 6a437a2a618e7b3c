#include "tools/play/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "runtime/package/package_loader.h"
#include "tools/play/level_subject.h"
#include "tools/play/starters.h"

namespace {

using ::testing::HasSubstr;

class AnyParams final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures";

runtime::KindRegistry plainKinds() {
    runtime::KindRegistry kinds;
    kinds.add("Plain", std::make_unique<AnyParams>(), [](const runtime::KindBuild& build) {
        return std::make_shared<platform::Clip>(build.element.name);
    });
    return kinds;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The fixture level in its first room, with the invariants of its package.
struct MonkeyInvariants : ::testing::Test {
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    runtime::KindRegistry kinds = plainKinds();
    play::Starters starters{host, kinds, kFixtures};
    std::unique_ptr<play::LevelInvariants> invariants;
    runtime::SceneTimeline* level = nullptr;

    void SetUp() override {
        runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
        ASSERT_TRUE(loaded.ok());
        invariants = std::make_unique<play::LevelInvariants>(loaded.package());
        play::Player player(host, starters.asStarter(), nullptr);
        const auto script = play::parseScript("load Game1\nadvance 1\npress playbtn\nadvance 1\n");
        ASSERT_TRUE(player.run(std::get<play::Script>(script)).empty());
        level = play::findLevelOnStage(host.stage());
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->currentLabel(), "p1");
    }

    std::shared_ptr<platform::Clip> offered(const std::string& item) {
        auto clip = std::make_shared<platform::Clip>(item);
        clip->addListener(platform::EventType::Press, "taken_fun", [](const platform::Event&) {});
        return clip;
    }
};

TEST_F(MonkeyInvariants, AQuietLevelBreaksNone) {
    EXPECT_EQ(joined(invariants->check(*level, true)), "");
}

// The fixture has no drop rule, so a hit flag uses nothing up.
TEST_F(MonkeyInvariants, ATakenItemThatIsNeitherInTheBarNorUsedUpIsReported) {
    level->Var().setFlag("coin1Taken", true);
    level->Var().setFlag("coin1Hitted", true);
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'coin1' is taken and not used up but not in the bar"));
}

// A lock with `uses_up` takes its item out of the bar when it is solved.
TEST_F(MonkeyInvariants, AnItemALockUsesUpIsUsedUpOnceTheLockIsSolved) {
    runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
    ASSERT_TRUE(loaded.ok());
    runtime::LevelPackage package = std::move(loaded.package());
    package.instances.front().element.params = {{"uses_up", "coin1"}, {"solved", "code_52"}};
    const play::LevelInvariants withLock(package);
    level->Var().setFlag("coin1Taken", true);
    EXPECT_THAT(joined(withLock.check(*level, false)), HasSubstr("item 'coin1' is taken"));
    level->Var().setFlag("code_52", true);
    EXPECT_EQ(joined(withLock.check(*level, false)), "");
}

TEST_F(MonkeyInvariants, AnItemOfferedWhereItAlreadyIsIsReported) {
    level->addChild(offered("key"));
    EXPECT_EQ(joined(invariants->check(*level, false)), "");
    level->instance("invMc")->asContainer()->addChild(offered("key"));
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'key' is in 2 places: the bar container, holder key"));
}

TEST_F(MonkeyInvariants, AnItemInTheStripThatIsNotListedIsReported) {
    level->instance("invMc.mc")->asContainer()->addChild(std::make_shared<platform::Clip>("jar"));
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'jar' is in the bar strip but not listed in invArr"));
}

TEST_F(MonkeyInvariants, InputStillOffOnceSettledIsReported) {
    level->mouse_disable_fun();
    EXPECT_EQ(joined(invariants->check(*level, false)), "");
    EXPECT_THAT(joined(invariants->check(*level, true)),
                HasSubstr("input is off after the level settled (label p1)"));
}

TEST(Monkey, TheSameSeedPlaysTheSameRun) {
    const runtime::KindRegistry kinds = plainKinds();
    platform::RecordingLogger logger;
    play::MonkeyRun run;
    run.seed = 11;
    run.steps = 300;
    const play::MonkeyResult first = play::runMonkey(run, kinds, kFixtures, logger);
    const play::MonkeyResult second = play::runMonkey(run, kinds, kFixtures, logger);
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(first.violations, second.violations);
    EXPECT_EQ(first.labelsSeen, second.labelsSeen);
    EXPECT_GT(first.labelsSeen.size(), 1u);
}

TEST(Monkey, AMissingLevelIsAnErrorNamingItsFile) {
    const runtime::KindRegistry kinds = plainKinds();
    platform::RecordingLogger logger;
    play::MonkeyRun run;
    run.level = "Game9";
    const play::MonkeyResult result = play::runMonkey(run, kinds, kFixtures, logger);
    EXPECT_THAT(result.error, HasSubstr("Game9.json"));
    EXPECT_TRUE(result.violations.empty());
}

}  // namespace
