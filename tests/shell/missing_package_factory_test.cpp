/*
 * Checks the error texts of the factory that builds no levels: it tells a package file that is
 * absent from one that is present but can't be run. Each test loads by name from its own temporary
 * folder and compares the whole message, path included.
 */
#include "shell/missing_package_factory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "platform/sound/sound.h"

namespace shell {
namespace {

class MissingPackageFactoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("shell-") + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string errorFor(const std::string& name) {
        LevelLoad result = factory.load({name, folder}, {engine, sound, device});
        // A load gives either an error text or a level. A level is turned into a marker text, so
        // the comparison fails readably.
        const auto* error = std::get_if<std::string>(&result);
        return error ? *error : "<a level was built>";
    }

    std::filesystem::path folder;
    platform::RecordingLogger logger;
    platform::Engine engine{logger};
    platform::RecordingSound sound;
    platform::RecordingDevice device{logger};
    MissingPackageFactory factory;
};

TEST_F(MissingPackageFactoryTest, NamesTheMissingFile) {
    EXPECT_EQ(errorFor("Game4"),
              (folder / "Game4.json").string() + ": the level package file is missing");
}

TEST_F(MissingPackageFactoryTest, DoesNotCallAPresentFileMissing) {
    // The file's content doesn't matter to the expected message; its presence alone has to change
    // the answer.
    std::ofstream(folder / "Game4.json") << "{}";
    EXPECT_EQ(errorFor("Game4"), (folder / "Game4.json").string() +
                                     ": this build has no level runtime to run the package");
}

}  // namespace
}  // namespace shell
