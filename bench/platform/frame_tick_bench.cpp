// Frame tick and press dispatch on a tree of 1,000 objects with 200 playing clips and 50
// running tweens. Targets on the development machine: a tick at most 100 us, a press at most
// 10 us, and no heap allocation in a tick that changes nothing structural (counted below).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/host/engine.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counting replacement of the global allocator; gcc mistakes the malloc/free pairing inside
// a replaced operator new for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace platform;

constexpr int kGroups = 50;          // 50 groups of 20 objects = 1,000 objects
constexpr int kPerGroup = 19;        // plus the group container itself
constexpr int kPlayingPerGroup = 4;  // 200 playing clips
constexpr Millis kLongTween = 1000L * 1000L * 1000L;

class QuietLogger final : public Logger {
public:
    void log(std::string_view) override {}
};

struct Fixture {
    QuietLogger logger;
    Engine engine{logger};
    TweenScope tweens{engine.tweener()};

    Fixture() {
        Stage& stage = engine.stage();
        for (int g = 0; g < kGroups; ++g) {
            auto group = std::make_shared<Container>("group" + std::to_string(g));
            group->setPosition((g % 10) * 80.0, (g / 10) * 90.0);
            for (int i = 0; i < kPerGroup; ++i) {
                auto clip = std::make_shared<Clip>("item" + std::to_string(i), 12);
                clip->look().shape = Shape::Rectangle;
                clip->look().box = {0, 0, 6, 6};
                clip->setPosition((i % 5) * 14.0, (i / 5) * 14.0);
                group->addChild(clip);
                clip->enterFirstFrame();
                if (i >= kPlayingPerGroup) clip->stop();
            }
            stage.addChild(group);
            tweens.to(group, {kLongTween, Easing::QuadOut, {{TweenProperty::Alpha, 0.5}}, {}, {}});
        }
        stage.addListener(EventType::EnterFrame, "bench", [](const Event&) {});
    }

    Millis tick(Millis now) {
        now += 42;
        engine.advanceTo(now);
        return now;
    }
};

void BM_FrameTick(benchmark::State& state) {
    Fixture fixture;
    Millis now = fixture.tick(0);
    now = fixture.tick(now);
    long long ticks = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        now = fixture.tick(now);
        ++ticks;
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(ticks);
    state.counters["frames"] = static_cast<double>(fixture.engine.frameCount());
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_PressDispatch(benchmark::State& state) {
    Fixture fixture;
    int presses = 0;
    auto* target = fixture.engine.stage().findByPath("group27.item12");
    target->addListener(EventType::Press, "bench", [&](const Event&) { ++presses; });
    const Point at = target->localToStage({3, 3});
    Stage& stage = fixture.engine.stage();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.pointerDown(at);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        stage.pointerUp(at);
    }
    state.counters["presses"] = presses;
}
// Only the press is timed; the release that lets the next press in is not.
BENCHMARK(BM_PressDispatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PressAndRelease(benchmark::State& state) {
    Fixture fixture;
    auto* target = fixture.engine.stage().findByPath("group27.item12");
    target->addListener(EventType::Click, "bench", [](const Event&) {});
    const Point at = target->localToStage({3, 3});
    for (auto _ : state) {
        fixture.engine.stage().pointerDown(at);
        fixture.engine.stage().pointerUp(at);
    }
}
BENCHMARK(BM_PressAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
