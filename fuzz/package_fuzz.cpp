// libFuzzer target: bytes go to the package loader as a level package. A refusal must be one
// message naming the file; a package that loads is built on a headless host and played with
// a few hundred random inputs, drawn now and then through the software renderer. A crash, a
// hang, a sanitizer report or a fault that escaped the checks (the loader's catch-all
// "cannot be loaded") is a finding.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/kinds_catalog.h"
#include "platform/display/stage.h"
#include "platform/host/headless_host.h"
#include "platform/log/logger.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "runtime/level/level_builder.h"
#include "runtime/package/package_loader.h"

namespace {

using platform::DisplayObject;
using platform::Point;

constexpr std::string_view kFileName = "Game1.json";
constexpr int kInputs = 300;
constexpr int kDrawEvery = 50;

class QuietLogger final : public platform::Logger {
public:
    void log(std::string_view /*message*/) override {}
};

// What every input shares: the kinds and an off-screen picture to draw into.
struct Bench {
    Bench()
        : kinds(app::gameKinds()),
          surface(SDL_CreateRGBSurfaceWithFormat(
              0, platform::Stage::kWidth, platform::Stage::kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          target(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(target.get(), logger, GAME_ASSET_DIR, surface.get()) {}

    QuietLogger logger;
    runtime::KindRegistry kinds;
    platform::SdlPtr<SDL_Surface> surface;
    platform::SdlPtr<SDL_Renderer> target;
    platform::Renderer renderer;
};

bool showsOnStage(const DisplayObject& object) {
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

void collectPressable(DisplayObject& node, std::vector<DisplayObject*>& found) {
    if (!showsOnStage(node)) return;
    if (node.hasListeners(platform::EventType::Press) ||
        node.hasListeners(platform::EventType::Click))
        found.push_back(&node);
    if (const platform::Container* container = node.asContainer())
        for (const platform::DisplayPtr& child : container->children())
            collectPressable(*child, found);
}

// Random input on the level, seeded by the bytes so that a finding replays.
class RandomPlayer {
public:
    RandomPlayer(platform::HeadlessHost& host, DisplayObject& level, std::uint64_t seed)
        : host_(host), level_(level), dice_(seed) {}

    void step() {
        switch (below(10)) {
            case 0:
            case 1:
            case 2:
                return tap(somewhere());
            case 3:
                return tap(anywhere());
            case 4:
            case 5:
                return drag();
            case 6:
                return host_.leave();
            case 7:
            case 8:
                return host_.advance(static_cast<platform::Millis>(below(200)));
            default:
                // Long enough for a reveal or a level end to run out.
                return host_.advance(static_cast<platform::Millis>(below(3001)));
        }
    }

private:
    std::uint64_t below(std::uint64_t bound) { return dice_() % bound; }

    Point anywhere() {
        return {static_cast<double>(below(platform::Stage::kWidth)),
                static_cast<double>(below(platform::Stage::kHeight))};
    }

    // The centre of something that takes presses, or anywhere when nothing does.
    Point somewhere() {
        std::vector<DisplayObject*> pressable;
        collectPressable(level_, pressable);
        if (pressable.empty()) return anywhere();
        return pressable[below(pressable.size())]->stageBounds().centre();
    }

    void tap(Point at) {
        host_.move(at);
        host_.tap(at);
    }

    void drag() {
        Point at = somewhere();
        host_.press(at);
        const Point to = somewhere();
        for (int i = 1; i <= 4; ++i) {
            at = {at.x + (to.x - at.x) * i / 4, at.y + (to.y - at.y) * i / 4};
            host_.move(at);
            host_.advance(16);
        }
        host_.release(to);
    }

    platform::HeadlessHost& host_;
    DisplayObject& level_;
    std::mt19937_64 dice_;
};

void play(runtime::LevelPackage package, std::uint64_t seed, Bench& bench) {
    platform::HeadlessHost host(bench.logger);
    const runtime::LevelContext context{host.engine().scheduler(),
                                        host.engine().tweener(),
                                        host.sound(),
                                        host.device(),
                                        bench.logger,
                                        "https://store.invalid/"};
    auto level = runtime::buildLevel(
        std::make_shared<const runtime::LevelPackage>(std::move(package)), bench.kinds, context);
    host.stage().addChild(level);
    level->enterFirstFrame();
    RandomPlayer player(host, *level, seed);
    for (int i = 1; i <= kInputs; ++i) {
        player.step();
        if (i % kDrawEvery == 0) bench.renderer.draw(host.stage());
    }
    level->shutDown();
    host.stage().removeChild(level.get());
    host.advance(5000);
}

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "package_fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bench bench;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    runtime::LoadResult loaded =
        runtime::loadPackageText(text, std::string(kFileName), bench.kinds);
    if (!loaded.ok()) {
        const runtime::PackageError& error = loaded.error();
        if (error.file != kFileName || error.problem.empty())
            finding("a refusal without its file or problem: " + error.message());
        if (error.problem.starts_with("cannot be loaded"))
            finding("a fault escaped the checks: " + error.message());
        return 0;
    }
    play(std::move(loaded.package()), std::hash<std::string_view>{}(text), bench);
    return 0;
}
