// Loading and checking each level package, from its text in memory to a checked package:
// the JSON parse, the format 2 forms, the derived flags and every check with the game's
// kinds. The target is at most 1.5 ms per level (a release build).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "runtime/package/package_loader.h"

namespace {

std::string levelText(const std::string& folder, const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/levels/" + folder + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void loadLevel(benchmark::State& state, const std::string& folder, const std::string& file) {
    const std::string text = levelText(folder, file);
    const runtime::KindRegistry kinds = app::gameKinds();
    for (auto _ : state) {
        runtime::LoadResult result = runtime::loadPackageText(text, file, kinds);
        if (!result.ok()) {
            state.SkipWithError(result.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_LoadGame1(benchmark::State& state) {
    loadLevel(state, "oyster", "Game1.json");
}
void BM_LoadGame2(benchmark::State& state) {
    loadLevel(state, "coin_star", "Game2.json");
}
BENCHMARK(BM_LoadGame1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGame2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
