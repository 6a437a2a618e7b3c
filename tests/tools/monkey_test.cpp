/*
 * Tests the random player at three depths: rules about a level's state, rules about what a single
 * input may do, and whole seeded runs. The first two share a fixture that plays the fixture
 * package into room p1 and then hands the live level to the test, which breaks one rule by hand
 * and looks for its message. The whole runs go through runMonkey, which builds its own session,
 * and are judged by the result's error, violations and figures.
 */
#include "tools/play/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/package_loader.h"
#include "tools/play/level_invariants.h"
#include "tools/play/level_subject.h"
#include "tools/play/play_checks.h"
#include "tools/play/starters.h"

namespace {

using ::testing::HasSubstr;

// Accepts every element and reports no flags or used-up items, so the fixture package loads
// without rules of its own kinds and the invariants learn nothing from them.
class AnyParams final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures";

// The clip takes the element's name, which is what lets scripts and instance paths such as playbtn
// find it.
runtime::KindRegistry plainKinds() {
    runtime::KindRegistry kinds;
    kinds.add("Plain", std::make_unique<AnyParams>(), [](const runtime::KindBuild& build) {
        return std::make_shared<platform::Clip>(build.element.name);
    });
    return kinds;
}

// Ends each line with a newline and turns an empty list into "", so comparing with "" means no
// violation and a failure prints all of them.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The fixture level in its first room, with the invariants of its package.
struct MonkeyInvariants : ::testing::Test {
    // Members are built in this order and destroyed in reverse: host is built from logger, and
    // starters from host and kinds. Moving one above what it is built from would hand over an
    // object that does not exist yet.
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    runtime::KindRegistry kinds = plainKinds();
    play::Starters starters{host, kinds, kFixtures};
    std::unique_ptr<play::LevelInvariants> invariants;
    runtime::SceneTimeline* level = nullptr;

    // The script starts the level on its title, lets 1 ms pass and presses play. The player is
    // local, yet the level stays on the host's stage after it is gone, so level is a borrowed
    // pointer. A failed assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
        ASSERT_TRUE(loaded.ok());
        invariants = std::make_unique<play::LevelInvariants>(loaded.package(), kinds);
        play::Player player(host, starters.asStarter(), nullptr);
        const auto script = play::parseScript("load Game1\nadvance 1\npress playbtn\nadvance 1\n");
        ASSERT_TRUE(player.run(std::get<play::Script>(script)).empty());
        level = play::findLevelOnStage(host.stage());
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->currentLabel(), "p1");
    }

    // Makes an item as a clip with a press listener named taken_fun. The handler is empty because
    // the tests only look at the item and never press it.
    std::shared_ptr<platform::Clip> offered(const std::string& item) {
        auto clip = std::make_shared<platform::Clip>(item);
        clip->addListener(platform::EventType::Press, "taken_fun", [](const platform::Event&) {});
        return clip;
    }
};

// The second argument says whether the level has settled. True is the stricter call, as it also
// reports input that is still off.
TEST_F(MonkeyInvariants, AQuietLevelBreaksNone) {
    EXPECT_EQ(joined(invariants->check(*level, true)), "");
}

// The fixture has no drop rule, so a hit flag uses nothing up.
TEST_F(MonkeyInvariants, ATakenItemThatIsNeitherInTheBarNorUsedUpIsReported) {
    // coin1Hitted alone does not excuse the missing item: with no rule that consumes coin1, a
    // taken coin1 has to be in the bar.
    level->Var().setFlag("coin1Taken", true);
    level->Var().setFlag("coin1Hitted", true);
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'coin1' is taken and not used up but not in the bar"));
}

TEST_F(MonkeyInvariants, AnItemOfferedWhereItAlreadyIsIsReported) {
    // One key on offer breaks nothing. The second, placed under invMc, brings the count of places
    // to two.
    level->addChild(offered("key"));
    EXPECT_EQ(joined(invariants->check(*level, false)), "");
    level->instance("invMc")->asContainer()->addChild(offered("key"));
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'key' is in 2 places: the bar container, holder key"));
}

TEST_F(MonkeyInvariants, AnItemInTheStripThatIsNotListedIsReported) {
    // The clip goes straight into the strip and invArr is left alone, so the two records of the
    // bar disagree.
    level->instance("invMc.mc")->asContainer()->addChild(std::make_shared<platform::Clip>("jar"));
    EXPECT_THAT(joined(invariants->check(*level, false)),
                HasSubstr("item 'jar' is in the bar strip but not listed in invArr"));
}

TEST_F(MonkeyInvariants, InputStillOffOnceSettledIsReported) {
    // Input may be off while something is still under way, so the same state passes with false and
    // is reported with true.
    level->mouse_disable_fun();
    EXPECT_EQ(joined(invariants->check(*level, false)), "");
    EXPECT_THAT(joined(invariants->check(*level, true)),
                HasSubstr("input is off after the level settled (label p1)"));
}

// A lock that takes coin1 on its full match, behind a gate on coin2's hit flag.
class LockParams final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override {
        runtime::KindReferences refs;
        // Each pair holds a name and the place in the parameters it comes from. usedUp gives no
        // flag of its own for coin1, so the check must tie it to the flag marked solved and not to
        // the gate's.
        refs.flags = {{"coin2Hitted", "gate[0].flag"}, {"code_52", "solved"}};
        refs.usedUp = {{"coin1", "uses_up"}};
        return refs;
    }
};

// Returns the lock for whatever kind is asked for, so the fixture's Plain elements count as locks
// although they were loaded as plain clips.
struct LockCatalog final : runtime::KindCatalog {
    LockParams lock;
    const runtime::KindValidator* find(std::string_view) const override { return &lock; }
};

TEST_F(MonkeyInvariants, AnItemALockTookIsUsedUpOnceTheLockIsSolved) {
    runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
    ASSERT_TRUE(loaded.ok());
    const play::LevelInvariants withLock(loaded.package(), LockCatalog{});
    level->Var().setFlag("coin1Taken", true);
    level->Var().setFlag("coin2Hitted", true);
    EXPECT_THAT(joined(withLock.check(*level, false)),
                HasSubstr("item 'coin1' is taken and not used up but not in the bar"))
        << "a gate flag uses nothing up";
    level->Var().setFlag("code_52", true);
    EXPECT_EQ(joined(withLock.check(*level, false)), "");
}

// The fixture's exit is a Plain clip; a reveal of 93 frames at 24 a second takes 3875 ms,
// before the level end's 1501 ms and the end screen's second.
TEST(MonkeySettleTime, CoversTheLongestRevealAndTheLevelEndDelay) {
    const runtime::KindRegistry kinds = plainKinds();
    runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
    ASSERT_TRUE(loaded.ok());
    runtime::LevelPackage package = loaded.package();
    // Without a reveal the two delays make only 1501 + 1000 = 2501 ms, so the lower bound applies.
    EXPECT_EQ(play::LevelInvariants(package, kinds).settleTime(), 3000) << "never below 3 s";
    package.instances.front().element.params = runtime::JsonTree::parse(R"({"end": 93})");
    // The sum is 6376 ms, above the lower bound, and is returned as it is. The parameter is set on
    // the loaded package, after its validation.
    EXPECT_EQ(play::LevelInvariants(package, kinds).settleTime(), 3875 + 1501 + 1000);
}

// The fixture level, watched from its first room on.
struct MonkeyPlayChecks : MonkeyInvariants {
    std::unique_ptr<play::PlayChecks> checks;
    std::vector<std::string> played;

    // The base set-up must come first, since PlayChecks is built from the level it puts on the
    // stage.
    void SetUp() override {
        MonkeyInvariants::SetUp();
        runtime::LoadResult loaded = runtime::loadPackageFile(kFixtures + "/Game1.json", kinds);
        ASSERT_TRUE(loaded.ok());
        checks = std::make_unique<play::PlayChecks>(play::PlayScenes(loaded.package()), *level);
    }

    // One input that takes the level to `label` (or leaves it where it is).
    std::string input(const std::string& label = "") {
        // before() must see the level ahead of the jump, as after() judges the change between the
        // two. The sounds in played belong to this input alone and are cleared, so the next input
        // starts silent unless the test fills the list again.
        checks->before(*level);
        if (!label.empty()) level->gotoAndStop(label);
        std::vector<std::string> broken;
        checks->after(*level, played, broken);
        played.clear();
        return joined(broken);
    }
};

TEST_F(MonkeyPlayChecks, ASoundWhileMutedIsReported) {
    // mute_fun is a toggle: this call mutes and the one further down unmutes. Stopping all sounds
    // is logged in the same list but does not count as playing one.
    level->mute_fun();
    played = {"<stop all>"};
    EXPECT_EQ(input(), "");
    played = {"click"};
    EXPECT_EQ(input(), "sound 'click' played while muted\n");
    level->mute_fun();
    played = {"click"};
    EXPECT_EQ(input(), "");
}

// The first play passes the exit scene p4 before gover, so its end is accepted. The flag left set
// at start is the first violation. The second play goes from p1 straight to gover, so its end is
// reported, and leaving gover for p2 instead of start is the third.
TEST_F(MonkeyPlayChecks, PlayAgainLeadsToAFreshTitleAndTheNextEndNeedsTheExit) {
    EXPECT_EQ(input("p4"), "");
    EXPECT_EQ(input("gover"), "");
    EXPECT_TRUE(checks->ended());
    level->Var().setFlag("coin1Taken", true);
    EXPECT_EQ(input("start"), "after play again Var.coin1Taken is true, not its initial false\n");
    EXPECT_TRUE(checks->playedAgain());
    level->Var().resetVar();
    EXPECT_EQ(input("p1"), "");
    EXPECT_EQ(input("gover"), "the level ended in a play that never showed its exit scene p4\n");
    EXPECT_EQ(input("p2"), "the end screen led to p2, not the title start\n");
}

TEST(Monkey, AWalkthroughThatStartsWithTheShellOpensItsLevelFirst) {
    const runtime::KindRegistry kinds = plainKinds();
    const auto walkthrough = play::parseScript(
        "shell\nadvance 100\npress nextbtn\nadvance 100\npress b1\nadvance 200\nadvance 1\n"
        "press playbtn\nadvance 1\nexpect label p1\npress pMc1\nexpect label p3\n");
    play::MonkeyRun run;
    run.walkthroughs = {std::get<play::Script>(walkthrough)};
    EXPECT_EQ(play::levelOfWalkthrough(run.walkthroughs.front()), "Game1");
    run.steps = 50;
    // Eight short runs reach more orders of input than one. Only the seed changes between them,
    // and each has its own logger.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        run.seed = seed;
        platform::RecordingLogger logger;
        const play::MonkeyResult result = play::runMonkey(run, kinds, kFixtures, logger);
        EXPECT_EQ(result.error, "") << "seed " << seed;
        EXPECT_EQ(result.violations, std::vector<std::string>{}) << "seed " << seed;
    }
}

TEST(Monkey, TheWholeAppGoesHomeAndOpensLevelsAgain) {
    const runtime::KindRegistry kinds = plainKinds();
    platform::RecordingLogger logger;
    play::MonkeyRun run;
    run.wholeApp = true;
    run.steps = 3000;
    const play::MonkeyResult result = play::runMonkey(run, kinds, kFixtures, logger);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.violations, std::vector<std::string>{});
    // Left twice means opened again after a Home; the run may end on the level select.
    EXPECT_GE(result.figures.levelsLeft, 2);
    // A level must be opened before it can be left, and the last one may still be open when the
    // steps run out. Loads can therefore exceed leaves but never fall below them.
    EXPECT_GE(result.figures.levelLoads, result.figures.levelsLeft);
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
    // Guards against an empty success: two runs stuck on their first label would also be equal.
    EXPECT_GT(first.labelsSeen.size(), 1u);
}

// A run that cannot start reports through error and leaves violations empty, so an empty
// violations list means a good run only when error is empty too.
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
