// Entering a frame of N placed objects, as a level with a crowded scene does: the timeline
// builds every placement's object and puts it in depth order. The target is O(N) (a release
// build); each object used to search every higher placement, N x N in all.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/clip.h"

namespace {

void BM_EnterAFrameOfManyObjects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto timeline = std::make_shared<platform::Clip>("timeline", 2);
        for (int i = 0; i < state.range(0); ++i) {
            timeline->place(2, 2, [] { return std::make_shared<platform::DisplayObject>(); });
        }
        timeline->enterFirstFrame();
        state.ResumeTiming();
        timeline->gotoAndStop(2);
        benchmark::DoNotOptimize(timeline->numChildren());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EnterAFrameOfManyObjects)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace

BENCHMARK_MAIN();
