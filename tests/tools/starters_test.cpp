/*
 * Runs scripts through the real starters, which turn the commands load and shell into a single
 * package from the fixture folder or into the whole shell. Both play on a headless host, with one
 * plain kind that is enough to build the fixtures. Each test reads the list of failures, and an
 * empty list means that every line of the script held.
 */
#include "tools/play/starters.h"

#include <gtest/gtest.h>

#include "platform/display/clip.h"

namespace {

class AnyParams final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

struct StartersFixture : ::testing::Test {
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    runtime::KindRegistry kinds;
    std::unique_ptr<play::Starters> starters;
    std::unique_ptr<play::Player> player;

    // The starters get the filled registry, and the player gets its start callback from them, so
    // the three steps must keep this order. The members are declared in the same order, so the
    // player is destroyed first.
    void SetUp() override {
        kinds.add("Plain", std::make_unique<AnyParams>(), [](const runtime::KindBuild& build) {
            return std::make_shared<platform::Clip>(build.element.name);
        });
        starters = std::make_unique<play::Starters>(
            host, kinds, std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures");
        player = std::make_unique<play::Player>(host, starters->asStarter(), nullptr);
    }

    std::vector<std::string> run(const std::string& text) {
        return player->run(std::get<play::Script>(play::parseScript(text)));
    }
};

// Goes from the title to p1, into p3 through pMc1 and back again, so labels, a flag and the bar
// are all read from a real level.
TEST_F(StartersFixture, LoadPlaysAPackageByNameFromTheAssetFolder) {
    const auto failures =
        run("load Game1\n"
            "expect label start\n"
            "advance 1\n"
            "press playbtn\n"
            "advance 1\n"
            "expect label p1\n"
            "press pMc1\n"
            "expect label p3\n"
            "expect flag code_52 true\n"
            "click back_btn\n"
            "expect label p1\n"
            "expect bar -\n");
    // front() is evaluated only when the expectation fails, so it is never called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(StartersFixture, AMissingPackageIsOneFailureLine) {
    const auto failures = run("load Game9\n");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Game9.json"), std::string::npos) << failures[0];
}

TEST_F(StartersFixture, ShellOpensALevelFromTheLevelSelect) {
    // The label start appears twice, before a level is opened and again on the level's title, so
    // it cannot tell the two apart. Reaching p1 through playbtn is what proves that the script now
    // follows the level.
    const auto failures =
        run("shell\n"
            "advance 100\n"
            "press nextbtn\n"
            "advance 100\n"
            "expect label start\n"
            "press b1\n"
            "advance 200\n"
            "expect label start\n"
            "advance 1\n"
            "press playbtn\n"
            "advance 1\n"
            "expect label p1\n");
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
