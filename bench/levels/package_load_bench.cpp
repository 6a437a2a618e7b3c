// Opening each level package as the shell does: the file read, the JSON parse, the format 2
// forms, every picture the package names looked for and checked, the derived flags and every
// check with the game's kinds. The target is at most 1.5 ms per level (a release build), for
// a level opened again (BM_Load: the shell's picture checks watch the art folders from the
// second opening on, so a picture file is looked at only when it changed). The first opening
// also reads every picture file (BM_FirstLoad); the second looks at the status of each
// (BM_SecondLoad).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/kinds_catalog.h"
#include "runtime/package/package_file.h"
#include "runtime/package/package_loader.h"

namespace {

struct Level {
    const char* folder;
    const char* file;
};

constexpr std::array kLevels{
    Level{"oyster", "Game1.json"},      Level{"coin_star", "Game2.json"},
    Level{"symbol_tile", "Game3.json"}, Level{"diamond", "Game4.json"},
    Level{"workshop", "Game5.json"},    Level{"garden", "Game6.json"},
    Level{"ball_board", "Game7.json"},  Level{"candle", "Game8.json"},
    Level{"doll", "Game9.json"},        Level{"padlock", "Game10.json"},
};

std::filesystem::path packagePath(const Level& level) {
    return std::filesystem::path(GAME_SOURCE_DIR) / "levels" / level.folder / level.file;
}

// `reopened`: the level was opened before, so the pictures that have not changed since are
// known (the shell keeps what it found); else every iteration is the first opening.
void loadLevel(benchmark::State& state, const Level& level, bool reopened) {
    const std::filesystem::path path = packagePath(level);
    const runtime::KindRegistry kinds = app::gameKinds();
    runtime::PictureChecks known;
    for (auto _ : state) {
        runtime::PictureChecks fresh;
        runtime::LoadResult result =
            runtime::loadPackageFile(path, kinds, reopened ? known : fresh);
        if (!result.ok()) {
            state.SkipWithError(result.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// The text alone, already in memory and without its pictures: the parse and the checks.
void loadText(benchmark::State& state, const Level& level) {
    const std::filesystem::path path = packagePath(level);
    const auto read = runtime::readPackageFile(path);
    const std::string text = std::get<std::string>(read);
    const runtime::KindRegistry kinds = app::gameKinds();
    for (auto _ : state) {
        runtime::LoadResult result = runtime::loadPackageText(text, level.file, kinds);
        if (!result.ok()) {
            state.SkipWithError(result.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

// The second opening alone: the first is made and the checks ended outside the timing (the
// shell ends them with the game).
void loadSecondTime(benchmark::State& state, const Level& level) {
    const std::filesystem::path path = packagePath(level);
    const runtime::KindRegistry kinds = app::gameKinds();
    for (auto _ : state) {
        state.PauseTiming();
        auto checks = std::make_unique<runtime::PictureChecks>();
        runtime::loadPackageFile(path, kinds, *checks);
        state.ResumeTiming();
        runtime::LoadResult result = runtime::loadPackageFile(path, kinds, *checks);
        if (!result.ok()) {
            state.SkipWithError(result.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        checks.reset();
        state.ResumeTiming();
    }
}

void registerLevels() {
    for (const Level& level : kLevels) {
        const std::string name = std::filesystem::path(level.file).stem().string();
        benchmark::RegisterBenchmark(("BM_FirstLoad/" + name).c_str(), loadLevel, level, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SecondLoad/" + name).c_str(), loadSecondTime, level)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Load/" + name).c_str(), loadLevel, level, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_LoadText/" + name).c_str(), loadText, level)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerLevels();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
