// Software rendering of a busy scene at the design size: 300 objects (rectangles, rounded
// buttons with captions, ellipses, text fields, some rotated, translucent or glowing) drawn
// into an 800 x 480 surface by SDL's software renderer. Target: at most 3 ms a frame.
// Run: build/release/bench/sdl_render_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"

namespace {

using namespace platform;

// At 800 x 480 each cell is 40 x 32, and the 2-pixel margin in sceneObject leaves a box of 36 x
// 28.
constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr double kCellWidth = Stage::kWidth / kColumns;
constexpr double kCellHeight = Stage::kHeight / kRows;

// The remainder of index by 6 picks the kind of object, so 300 indices give 50 of each; remainder
// 3 returns early as a text field, which is why the switch has no case for it.
DisplayPtr sceneObject(int index) {
    const Rect box{2, 2, kCellWidth - 4, kCellHeight - 4};
    // The remainder keeps the sum at or below 0xE1011F, so the colour never overflows 24 bits
    // while neighbours still differ.
    const Color fill = Color::rgb(0x204060 + (index * 0x0F1D07) % 0xC0C0C0);
    if (index % 6 == 3) {
        auto field = std::make_shared<TextField>("text", box);
        field->setText(std::to_string(index) + "t");
        field->setFontSize(12);
        return field;
    }
    auto object = std::make_shared<DisplayObject>("shape");
    object->look().box = box;
    object->look().fill = fill;
    switch (index % 6) {
        case 0:
            object->look().shape = Shape::Rectangle;
            break;
        case 1:
            object->look().shape = Shape::RoundedRectangle;
            object->look().caption = std::to_string(index);
            object->look().captionSize = 11;
            break;
        case 2:
            object->look().shape = Shape::Ellipse;
            break;
        case 4:
            object->look().shape = Shape::Rectangle;
            object->setRotation(15);
            object->setAlpha(0.7);
            break;
        // Only remainder 5 arrives here. Every second one glows (5, 17, 29 and so on), 25 in the
        // whole scene.
        default:
            object->look().shape = Shape::RoundedRectangle;
            object->look().outline = Color::rgb(0xFFFFFF);
            object->look().outlineWidth = 1.5;
            if (index % 12 == 5) object->setFilters({GlowFilter{}});
            break;
    }
    return object;
}

struct Scene {
    Scene() {
        for (int i = 0; i < kColumns * kRows; ++i) {
            DisplayPtr object = sceneObject(i);
            // Objects fill the grid row by row: i = 43 is column 3, row 2, placed at (120, 64).
            object->setPosition((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight);
            stage.addChild(object);
        }
    }
    // Declared before the stage, which is constructed with a reference to it.
    RecordingLogger log;
    Stage stage{log};
};

// The renderer draws into the surface, so the surface is declared first and is destroyed last.
struct SoftwareTarget {
    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Stage::kWidth),
                                                               static_cast<int>(Stage::kHeight), 32,
                                                               SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// With a null ticking the scene is the same on every iteration.
void drawFrames(benchmark::State& state, Scene& scene, TextField* ticking) {
    SoftwareTarget target;
    Renderer renderer(target.renderer.get(), scene.log, "", target.surface.get());
    long long frame = 0;
    for (auto _ : state) {
        // The counter grows each time, so no text repeats within a run.
        if (ticking) ticking->setText(std::to_string(++frame) + " frames");
        renderer.draw(scene.stage);
        // Carries out drawing that SDL may still hold queued, so that its cost falls inside the
        // timed iteration.
        SDL_RenderFlush(target.renderer.get());
    }
    state.SetLabel(std::to_string(scene.stage.numChildren()) + " objects");
}

void BM_SoftwareRenderBusyScene(benchmark::State& state) {
    Scene scene;
    drawFrames(state, scene, nullptr);
}
BENCHMARK(BM_SoftwareRenderBusyScene)->Unit(benchmark::kMillisecond);

// The same with one text changing every frame, as a running clock does: one new layout a frame.
void BM_SoftwareRenderBusySceneWithChangingText(benchmark::State& state) {
    Scene scene;
    // Child 3 is a text field because 3 % 6 is 3; a change to the pattern in sceneObject must keep
    // this index in step.
    auto* clock = scene.stage.children()[3]->asTextField();
    drawFrames(state, scene, clock);
}
BENCHMARK(BM_SoftwareRenderBusySceneWithChangingText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
