#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "tools/play/monkey.h"

namespace {

namespace fs = std::filesystem;

// One level as it ships: its package and the walkthroughs beside it.
struct ShippedLevel {
    std::string name;  // "Game1"
    fs::path folder;
    std::vector<play::Script> walkthroughs;
};

// Test names and failures show the level by name.
void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.name;
}

std::optional<play::Script> readScript(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = play::parseScript(text.str());
    if (auto* script = std::get_if<play::Script>(&parsed)) return std::move(*script);
    ADD_FAILURE() << path << ": " << std::get<play::ScriptError>(parsed).message;
    return std::nullopt;
}

// Every levels/*/Game*.json, found when the tests run, so that a new level joins by itself.
std::vector<ShippedLevel> shippedLevels() {
    std::vector<ShippedLevel> levels;
    for (const fs::directory_entry& folder :
         fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "levels")) {
        if (!folder.is_directory()) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            const std::string stem = file.path().stem().string();
            if (file.path().extension() != ".json" || !stem.starts_with("Game")) continue;
            ShippedLevel level{stem, folder.path(), {}};
            for (const fs::directory_entry& other : fs::directory_iterator(folder.path()))
                if (other.path().extension() == ".play")
                    if (auto script = readScript(other.path()))
                        level.walkthroughs.push_back(*script);
            levels.push_back(std::move(level));
        }
    }
    std::sort(levels.begin(), levels.end(),
              [](const ShippedLevel& a, const ShippedLevel& b) { return a.name < b.name; });
    return levels;
}

std::string nameOf(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return info.param.name;
}

void expectNoViolation(const play::MonkeyResult& result, const std::string& run) {
    ASSERT_EQ(result.error, "") << run;
    for (const std::string& violation : result.violations)
        ADD_FAILURE() << run << ": " << violation;
    // A monkey stuck on one screen would prove nothing.
    EXPECT_GE(result.labelsSeen.size(), 4u) << run;
}

// Every shipped package in one asset folder, with its pictures, as the app finds them.
struct AssetFolder {
    fs::path path = fs::temp_directory_path() / ("monkey-assets-" + std::to_string(getpid()));

    explicit AssetFolder(const std::vector<ShippedLevel>& levels) {
        const auto options = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
        fs::create_directories(path / "art");
        fs::copy(fs::path(GAME_SOURCE_DIR) / "assets" / "art", path / "art", options);
        for (const ShippedLevel& level : levels) {
            fs::copy_file(level.folder / (level.name + ".json"), path / (level.name + ".json"),
                          fs::copy_options::overwrite_existing);
            // As installed: every package has its art folder, empty when it draws only shapes.
            fs::create_directories(path / "art" / level.name);
            if (fs::exists(level.folder / "art"))
                fs::copy(level.folder / "art", path / "art" / level.name, options);
        }
    }
    ~AssetFolder() { fs::remove_all(path); }
};

class LevelMonkey : public ::testing::TestWithParam<ShippedLevel> {};

// Bounded runs for every build, from the title and from seeded points along each
// walkthrough; longer ones are run by hand with `play --monkey`.
TEST_P(LevelMonkey, RandomPlayBreaksNoInvariant) {
    constexpr int kSteps = 3000;
    const ShippedLevel& level = GetParam();
    // A walkthrough that starts in the shell leads the run through the level select, where
    // the monkey may open any level, so the run finds every shipped level, as the app does.
    const AssetFolder assets(shippedLevels());
    const runtime::KindRegistry kinds = app::gameKinds();
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const bool alongTheWalkthrough = seed > 3;
        if (alongTheWalkthrough && level.walkthroughs.empty()) continue;
        play::MonkeyRun run;
        run.seed = seed;
        run.steps = kSteps;
        run.level = level.name;
        run.walkthroughs = level.walkthroughs;
        run.startAlongTheWalkthrough = alongTheWalkthrough;
        platform::RecordingLogger logger;
        const play::MonkeyResult result = play::runMonkey(run, kinds, assets.path, logger);
        expectNoViolation(result, level.name + " seed " + std::to_string(seed));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelMonkey, ::testing::ValuesIn(shippedLevels()), nameOf);

// The whole app: level select, Home, reopening, the shell's pause and ads, with replays of
// every level's walkthrough so that plays end and start again.
TEST(WholeAppMonkey, RandomPlayThroughTheShellBreaksNoInvariant) {
    const std::vector<ShippedLevel> levels = shippedLevels();
    const AssetFolder assets(levels);
    const runtime::KindRegistry kinds = app::gameKinds();
    play::MonkeyRun run;
    run.wholeApp = true;
    run.steps = 4000;
    for (const ShippedLevel& level : levels)
        run.walkthroughs.insert(run.walkthroughs.end(), level.walkthroughs.begin(),
                                level.walkthroughs.end());
    for (std::uint64_t seed : {1, 2}) {
        run.seed = seed;
        platform::RecordingLogger logger;
        const play::MonkeyResult result = play::runMonkey(run, kinds, assets.path, logger);
        expectNoViolation(result, "the whole app, seed " + std::to_string(seed));
        EXPECT_GE(result.figures.levelLoads, 2) << "seed " << seed;
    }
}

}  // namespace
