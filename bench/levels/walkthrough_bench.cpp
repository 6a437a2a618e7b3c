// The Oyster level's walkthrough, title to second start, played by the headless player on
// the virtual clock: the package load, every frame tick, press and drag of the script. Each
// iteration is a fresh program, so the level is opened for the first time and reads all its
// pictures. The counter `virtual_per_wall` is the virtual time played per second of wall
// time; the target is at least 6,000 (a release build).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "tools/play/starters.h"

namespace {

const std::string kLevelFolder = std::string(GAME_SOURCE_DIR) + "/levels/oyster";

play::Script walkthrough() {
    std::ifstream file(kLevelFolder + "/walkthrough.play");
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = play::parseScript(text.str());
    if (!std::holds_alternative<play::Script>(parsed)) return {};
    return std::get<play::Script>(std::move(parsed));
}

void BM_OysterWalkthrough(benchmark::State& state) {
    const play::Script script = walkthrough();
    const runtime::KindRegistry kinds = app::gameKinds();
    double virtualSeconds = 0;
    for (auto _ : state) {
        platform::RecordingLogger logger;
        platform::HeadlessHost host(logger);
        play::Starters starters(host, kinds, kLevelFolder);
        play::Player player(host, starters.asStarter(), nullptr);
        const std::vector<std::string> failures = player.run(script);
        if (!failures.empty()) {
            state.SkipWithError(failures.front().c_str());
            return;
        }
        virtualSeconds += static_cast<double>(host.engine().now()) / 1000;
    }
    state.counters["virtual_per_wall"] =
        benchmark::Counter(virtualSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OysterWalkthrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
