// What the art costs a level in the window, with the window's own picture worker, drawn by
// SDL's software renderer at 1280 x 768 (the window's size):
// - BM_RasteriseSvg: one SVG picture drawn into a surface at a size (the worker's work).
// - BM_EnterEverySceneAfterTheTitle: a level's title shows for a second of real time, then
//   every scene is entered in turn at 24 frames a second; `worst_frame_ms` is the longest
//   frame (the jump, the scene's build, the textures taken in and the drawing) on the wall
//   clock, `worst_frame_cpu_ms` the most processor time the drawing thread spent on one
//   (what a machine busy with other work does not inflate). Target: at most 41.7 ms.
// - BM_EnterCachedScene: entering a scene whose pictures are all made, jump and first frame;
//   `entry_ms` is that cost above the frame drawn for the scene already shown. Target: 1 ms.
// Run: build/release/bench/sdl_scene_entry_bench (the levels and art of the source tree, or,
// with LEVELS_SOURCE=DIR, of another checkout).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/kinds_catalog.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_raster.h"
#include "tools/play/level_subject.h"
#include "tools/play/starters.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

const std::string kSource =
    std::getenv("LEVELS_SOURCE") ? std::getenv("LEVELS_SOURCE") : GAME_SOURCE_DIR;
constexpr PixelSize kWindow{1280, 768};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the calling thread, in milliseconds.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Window {
    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32,
                                                               SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get())};
};

// A level loaded as the window would show it, on the title screen.
struct ShownLevel {
    explicit ShownLevel(const std::string& folder, const std::string& package)
        : starters(host, kinds, kSource + "/levels/" + folder) {
        starters.start({0, "load", {package}});
        level = play::findLevelOnStage(host.stage());
    }
    std::vector<int> sceneFrames() const {
        std::vector<int> frames;
        for (int frame = 1; level && frame <= level->totalFrames(); ++frame)
            if (!level->labelOfFrame(frame).empty()) frames.push_back(frame);
        return frames;
    }
    RecordingLogger logger;
    HeadlessHost host{logger};
    runtime::KindRegistry kinds = app::gameKinds();
    play::Starters starters;
    runtime::SceneTimeline* level = nullptr;
};

void BM_RasteriseSvg(benchmark::State& state, const std::string& file) {
    const PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state) {
        std::string error;
        SdlPtr<SDL_Surface> surface = rasteriseSvg(kSource + "/" + file, size, error);
        if (!surface) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(surface.get());
    }
}
BENCHMARK_CAPTURE(BM_RasteriseSvg, title, std::string("assets/art/shell_title.svg"))
    ->Args({1280, 768})
    ->Args({800, 480})
    ->Args({200, 120})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseSvg, level_button, std::string("assets/art/shell_level_01.svg"))
    ->Args({240, 240})
    ->Unit(benchmark::kMillisecond);

void BM_EnterEverySceneAfterTheTitle(benchmark::State& state, const std::string& folder,
                                     const std::string& package) {
    const auto frame = std::chrono::microseconds(41667);
    double worst = 0, worstCpu = 0;
    std::size_t scenes = 0;
    for (auto _ : state) {
        ShownLevel shown(folder, package);
        Window window;
        Renderer renderer(window.target.get(), shown.logger, kSource + "/assets",
                          window.surface.get(), Rasterising::InBackground);
        renderer.draw(shown.host.stage());
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::vector<int> frames = shown.sceneFrames();
        scenes = frames.size();
        for (const int scene : frames) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuMs();
            shown.level->gotoAndStop(scene);
            renderer.draw(shown.host.stage());
            SDL_RenderFlush(window.target.get());
            worst = std::max(worst, msSince(start));
            worstCpu = std::max(worstCpu, threadCpuMs() - cpuStart);
            std::this_thread::sleep_until(start + frame);
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["scenes"] = static_cast<double>(scenes);
}
BENCHMARK_CAPTURE(BM_EnterEverySceneAfterTheTitle, oyster, std::string("oyster"),
                  std::string("Game1"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EnterEverySceneAfterTheTitle, coin_star, std::string("coin_star"),
                  std::string("Game2"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Each scene is entered right after it was shown once, so its pictures are made and kept,
// from frame 2 of the timeline, where nothing with a picture stands (so the entry builds the
// interface as well: an upper bound of an entry between two game scenes); that entry (the
// jump and its first frame) is timed against a frame of the scene already shown.
void BM_EnterCachedScene(benchmark::State& state, const std::string& folder,
                         const std::string& package) {
    ShownLevel shown(folder, package);
    Window window;
    Renderer renderer(window.target.get(), shown.logger, kSource + "/assets", window.surface.get());
    const std::vector<int> frames = shown.sceneFrames();
    constexpr int kBare = 2;
    const auto timedDraw = [&] {
        const auto start = Clock::now();
        renderer.draw(shown.host.stage());
        SDL_RenderFlush(window.target.get());
        return msSince(start);
    };
    double entering = 0, staying = 0;
    long entries = 0;
    for (auto _ : state) {
        for (const int scene : frames) {
            state.PauseTiming();
            shown.level->gotoAndStop(scene);
            renderer.draw(shown.host.stage());
            shown.level->gotoAndStop(kBare);
            renderer.draw(shown.host.stage());
            state.ResumeTiming();
            const auto start = Clock::now();
            shown.level->gotoAndStop(scene);
            const double jump = msSince(start);
            entering += jump + timedDraw();
            staying += timedDraw();
            ++entries;
        }
    }
    state.counters["entry_ms"] = (entering - staying) / static_cast<double>(std::max(1L, entries));
    state.counters["frame_ms"] = staying / static_cast<double>(std::max(1L, entries));
    state.counters["pictures_mb"] = static_cast<double>(renderer.pictures().bytes()) / (1 << 20);
}
BENCHMARK_CAPTURE(BM_EnterCachedScene, oyster, std::string("oyster"), std::string("Game1"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterCachedScene, coin_star, std::string("coin_star"), std::string("Game2"))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
