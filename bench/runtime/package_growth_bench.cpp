// Loading time against the size of a package: the Oyster level with thousands of extra Var
// fields, a refused list of empty objects under an unknown key, and the state store declaring
// fields one by one. Each reports its complexity; the target is O(N) (O(N log N) for the
// store) in a release build. Before, 10^5 Var fields took 33 s and 2 x 10^5 empty objects 8 s.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/kinds_catalog.h"
#include "runtime/package/package_loader.h"
#include "runtime/state/state_store.h"

namespace {

nlohmann::json oyster() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/levels/oyster/Game1.json");
    return nlohmann::json::parse(file);
}

void BM_LoadWithManyVarFields(benchmark::State& state) {
    nlohmann::json document = oyster();
    for (int i = 0; i < state.range(0); ++i) {
        document["Var"].push_back(
            {{"name", "extra" + std::to_string(i)}, {"type", "Boolean"}, {"initial", false}});
    }
    const std::string text = document.dump();
    const runtime::KindRegistry kinds = app::gameKinds();
    for (auto _ : state) {
        const runtime::LoadResult result = runtime::loadPackageText(text, "Game1.json", kinds);
        if (!result.ok()) state.SkipWithError(result.error().message().c_str());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadWithManyVarFields)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_RefuseObjectsUnderAnUnknownKey(benchmark::State& state) {
    std::string text = "{\"zzz\": [";
    for (int i = 0; i < state.range(0); ++i) text += i == 0 ? "{}" : ",{}";
    text += "]}";
    const runtime::KindRegistry kinds = app::gameKinds();
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::loadPackageText(text, "Game1.json", kinds));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefuseObjectsUnderAnUnknownKey)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

void BM_DeclareFields(benchmark::State& state) {
    for (auto _ : state) {
        runtime::StateStore store;
        for (int i = 0; i < state.range(0); ++i)
            store.declare("field" + std::to_string(i), runtime::FieldType::Boolean, false);
        benchmark::DoNotOptimize(store.has("field0"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeclareFields)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
