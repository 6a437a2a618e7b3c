// Opening the Oyster level (Game1) from the level select: the click on level button 1, the
// load on the next frame tick (package file read and checked, level built, first frame
// entered) and the level's title screen drawn by SDL's software renderer at 800 x 480.
// The wait for that frame tick is virtual time and not measured. Target: at most 30 ms.
// Run: build/release/bench/level_open_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/kinds_catalog.h"
#include "platform/ads/local_ads.h"
#include "platform/host/headless_host.h"
#include "platform/log/logger.h"
#include "platform/render/ad_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "runtime/level/scene_timeline.h"
#include "shell/document.h"
#include "shell/menu_clip.h"
#include "shell/package_level_factory.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

using namespace platform;

struct SoftwareTarget {
    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Stage::kWidth),
                                                               static_cast<int>(Stage::kHeight), 32,
                                                               SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// The app on a headless host at its level select, with the build's asset folder.
struct App {
    App() {
        shell.emplace(shell::ShellServices{host.engine(), host.device(), host.sound(), ads, levels,
                                           GAME_ASSET_DIR});
        click("nextbtn");
        host.advance(shell::MenuClip::kTitleDelay + 100);
    }
    ~App() { shell.reset(); }

    void click(std::string_view path) {
        DisplayObject* object = shell->document().findByPath("menu." + std::string(path));
        if (!object) throw std::runtime_error("nothing at menu." + std::string(path));
        host.tap(object->stageBounds().centre());
    }
    // The next frame tick, on which a pending load completes.
    void nextFrame() { host.engine().advanceTo(frameTime(host.engine().frameCount() + 1)); }
    std::string levelLabel() {
        DisplayObject* m1 = shell->document().findByPath("menu.m1");
        if (!m1 || m1->asContainer()->numChildren() == 0) return "";
        auto* loader = dynamic_cast<shell::LevelLoader*>(m1->asContainer()->children()[0].get());
        auto* level = loader && loader->level()
                          ? dynamic_cast<runtime::SceneTimeline*>(loader->level()->root().get())
                          : nullptr;
        return level ? level->currentLabel() : "";
    }

    RecordingLogger logger;
    HeadlessHost host{logger};
    LocalAds ads{host.engine().scheduler()};
    runtime::KindRegistry kinds = app::gameKinds();
    shell::PackageLevelFactory levels{kinds, std::string(shell::settings::kStoreUrl)};
    std::optional<shell::Shell> shell;
};

void openAndDraw(benchmark::State& state, App& app, SoftwareTarget& target, Renderer& renderer) {
    app.click("b1");
    app.nextFrame();
    renderer.draw(app.host.stage(), adViewOf(app.ads));
    SDL_RenderFlush(target.renderer.get());
    state.PauseTiming();
    if (app.levelLabel() != "start") state.SkipWithError("the level's title screen is not shown");
    app.click("home");
    app.host.advance(200);
    state.ResumeTiming();
}

// A renderer that has drawn the level before, as on every opening after the first.
void BM_OpenGame1ToItsTitleScreen(benchmark::State& state) {
    App app;
    SoftwareTarget target;
    Renderer renderer(target.renderer.get(), app.logger, GAME_ASSET_DIR, target.surface.get());
    for (auto _ : state) openAndDraw(state, app, target, renderer);
}
BENCHMARK(BM_OpenGame1ToItsTitleScreen)->Unit(benchmark::kMillisecond);

// The first opening: no text of the level laid out yet.
void BM_OpenGame1ToItsTitleScreenFirstTime(benchmark::State& state) {
    App app;
    SoftwareTarget target;
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = std::make_unique<Renderer>(target.renderer.get(), app.logger,
                                                   GAME_ASSET_DIR, target.surface.get());
        renderer->draw(app.host.stage(), adViewOf(app.ads));
        state.ResumeTiming();
        openAndDraw(state, app, target, *renderer);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGame1ToItsTitleScreenFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
