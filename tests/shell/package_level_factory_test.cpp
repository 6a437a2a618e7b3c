/*
 * Loads level packages from a temporary folder through the real factory and checks both outcomes:
 * an error text fit to show the player, or a new level. Errors start with the bare file name,
 * while the full path goes to the log. A registry with one permissive kind stands in for the
 * game's own kinds, so a valid package can be built without them.
 */
#include "shell/package_level_factory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/device.h"
#include "platform/display/clip.h"
#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "platform/sound/sound.h"

namespace shell {
namespace {

// A kind that takes any parameters and shows as a plain clip.
class AnyParams final : public runtime::KindValidator {
public:
    // An empty list means no problems, so elements of this kind pass whatever their parameters
    // are.
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

runtime::KindRegistry plainKinds() {
    runtime::KindRegistry kinds;
    // A kind is a validator and a builder together; this builder uses nothing of the element but
    // its name.
    kinds.add("Plain", std::make_unique<AnyParams>(), [](const runtime::KindBuild& build) {
        return std::make_shared<platform::Clip>(build.element.name);
    });
    return kinds;
}

class PackageLevelFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the test and the process, so parallel runs don't share or delete each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("shell-") + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string errorFor(const std::string& name) {
        LevelLoad result = factory.load({name, folder}, {engine, sound, device});
        const auto* error = std::get_if<std::string>(&result);
        return error ? *error : "<a level was built>";
    }

    std::filesystem::path folder;
    platform::RecordingLogger logger;
    platform::Engine engine{logger};
    platform::RecordingSound sound;
    platform::RecordingDevice device{logger};
    // Must stay above the factory: members are initialised in declaration order, and the factory
    // is constructed with this registry.
    runtime::KindRegistry kinds = plainKinds();
    PackageLevelFactory factory{kinds, "https://example.org/store"};
};

TEST_F(PackageLevelFactoryTest, NamesTheMissingFile) {
    EXPECT_EQ(errorFor("Game4"), "Game4.json: the level package file is missing");
    EXPECT_TRUE(
        logger.contains((folder / "Game4.json").string() + ": the level package file is missing"))
        << "the log says where the file was looked for";
}

TEST_F(PackageLevelFactoryTest, ABrokenPackageNamesTheFileTheFieldAndTheProblem) {
    // The JSON is well formed, so the error has to come from the value of a field and name that
    // field.
    std::ofstream(folder / "Game4.json") << R"({"format": 1, "variant": "sideways"})";
    const std::string error = errorFor("Game4");
    // Position 0 means that the message begins with the file name, with no folder before it.
    EXPECT_EQ(error.find("Game4.json: "), 0u) << "no folder of the machine is shown: " << error;
    EXPECT_NE(error.find("variant"), std::string::npos) << error;
}

TEST_F(PackageLevelFactoryTest, AGoodPackageGivesAFreshLevelEachTime) {
    std::filesystem::copy_file(std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures/Game1.json",
                               folder / "Game1.json");
    // Both results stay alive until the end, so different root pointers mean two separate levels
    // and not a reused address.
    LevelLoad first = factory.load({"Game1", folder}, {engine, sound, device});
    LevelLoad second = factory.load({"Game1", folder}, {engine, sound, device});
    // The streamed text is evaluated only if the assertion fails; with a level in the result,
    // std::get for the string would throw.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<LevelHandle>>(first))
        << std::get<std::string>(first);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<LevelHandle>>(second));
    EXPECT_NE(std::get<std::unique_ptr<LevelHandle>>(first)->root(),
              std::get<std::unique_ptr<LevelHandle>>(second)->root());
}

}  // namespace
}  // namespace shell
