/*
 * Checks how SVG pictures are rasterised, cached and let go. PictureTest draws a stage through a
 * Renderer and probes pixels of the canvas, while PictureBudgetTest calls a PictureCache directly
 * with a small budget. The cache counts use by frame, so the budget tests wrap their get() calls
 * in beginFrame() and endFrame().
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/stage.h"
#include "platform/render/picture_cache.h"
#include "platform/render/renderer.h"
#include "sdl_canvas.h"

namespace platform {
namespace {

using testing::Canvas;
using testing::describe;
using testing::near;

// 100 x 50: a red left half, a blue right half and a green disc of radius 10 in the middle.
const std::string kHalves =
    std::string(GAME_SOURCE_DIR) + "/tests/platform/render/fixtures/halves.svg";

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 192, 0, 255};

std::shared_ptr<DisplayObject> picture(const std::string& file, Rect box) {
    auto object = std::make_shared<DisplayObject>();
    object->look().svg = file;
    object->look().box = box;
    return object;
}

struct Probe {
    int x, y;
    Color expected;
};

class PictureTest : public ::testing::Test {
protected:
    void draw() { renderer.draw(stage); }
    // The tolerance of 12 is twice the default of near(), which leaves room for small differences
    // in rasterised colours.
    void expectPixels(const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            const Color seen = canvas.pixel(p.x, p.y);
            EXPECT_TRUE(near(seen, p.expected, 12))
                << "at " << p.x << ", " << p.y << ": " << describe(seen);
        }
    }

    // The order of these members matters: the renderer is built last from the log and the canvas,
    // and is destroyed before them.
    RecordingLogger log;
    Stage stage{log};
    Canvas canvas{800, 480};
    Renderer renderer{canvas.target(), log, "", canvas.surface()};
};

// Each size is drawn from the file, not stretched from the other: the edges stay sharp and
// the disc keeps its place and size in both.
TEST_F(PictureTest, APictureIsDrawnSharpAtEachSizeItCovers) {
    stage.addChild(picture(kHalves, {0, 0, 200, 100}));
    stage.addChild(picture(kHalves, {300, 200, 400, 200}));
    draw();
    // The first picture is the file at twice its size, so the disc has radius 20 around (100, 50):
    // (100, 32) is 18 away and green, (95, 25) is about 25 away and red. The second is at four
    // times, radius 40 around (500, 300): (500, 265) is inside, (495, 255) is about 45 away and
    // outside.
    expectPixels({
        {20, 50, kRed},
        {180, 50, kBlue},
        {100, 50, kGreen},
        {100, 32, kGreen},
        {98, 5, kRed},
        {102, 5, kBlue},
        {95, 25, kRed},
        {320, 220, kRed},
        {680, 380, kBlue},
        {500, 300, kGreen},
        {500, 265, kGreen},
        {495, 255, kRed},
        {498, 205, kRed},
        {502, 205, kBlue},
    });
    // One entry for each size, though both come from the same file.
    EXPECT_EQ(renderer.pictures().count(), 2u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PictureTest, APictureThatCannotBeDrawnLeavesTheShapeAndIsReportedOnce) {
    auto missing = picture("/nowhere/missing.svg", {0, 0, 100, 100});
    missing->look().shape = Shape::Rectangle;
    missing->look().fill = kBlue;
    stage.addChild(missing);
    draw();
    // The second draw meets the same missing file again and must not add another line to the log.
    draw();
    expectPixels({{50, 50, kBlue}});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("missing.svg"), std::string::npos) << log.lines[0];
}

class PictureBudgetTest : public ::testing::Test {
protected:
    static constexpr PixelSize kSize{100, 50};
    // Bytes of one picture of kSize at four bytes a pixel: 20000. The budget below is two and a
    // half of these, 50000.
    static constexpr std::size_t kOne = 100 * 50 * 4;

    // Each step is 8 pixels wider and so a picture of its own in the cache; step 0 is kSize
    // itself.
    PixelSize size(int step) const { return {kSize.width + step * 8, kSize.height}; }

    RecordingLogger log;
    Canvas canvas{8, 8};
    PictureCache cache{canvas.target(), log, Rasterising::OnTheSpot, 2 * kOne + kOne / 2};
};

TEST_F(PictureBudgetTest, PicturesUnusedForLongestGoWhenTheBudgetIsExceeded) {
    // Frame 1 holds 20000 + 21600 = 41600 bytes. Frame 2 adds 23200, which passes 50000, so the
    // picture of frame 1 has to go. Even the widest, 140 pixels in frame 5, fits beside the first:
    // 28000 + 20000 = 48000.
    for (int frame = 0; frame < 6; ++frame) {
        cache.beginFrame();
        ASSERT_NE(cache.get(kHalves, size(frame)), nullptr);
        // The first picture is drawn in every frame, so it is never the one to go.
        ASSERT_NE(cache.get(kHalves, kSize), nullptr);
        cache.endFrame();
        EXPECT_LE(cache.bytes(), cache.budget()) << "after frame " << frame;
    }
    EXPECT_EQ(cache.count(), 2u);
}

TEST_F(PictureBudgetTest, PicturesOfTheCurrentFrameStayEvenOverTheBudget) {
    cache.beginFrame();
    // The four pictures take 20000 + 21600 + 23200 + 24800 = 89600 bytes, well over the budget of
    // 50000.
    for (int step = 0; step < 4; ++step) ASSERT_NE(cache.get(kHalves, size(step)), nullptr);
    cache.endFrame();
    EXPECT_EQ(cache.count(), 4u) << "a frame that needs more than the budget is still whole";
    // This frame asks for no picture, so the earlier ones lose their protection and the cache must
    // shrink to its budget.
    cache.beginFrame();
    cache.endFrame();
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(PictureBudgetTest, SizesOutsideTheLimitsAreNotDrawn) {
    // A refused size yields null without taking a cache entry or writing to the log.
    EXPECT_EQ(cache.get(kHalves, {0, 10}), nullptr);
    EXPECT_EQ(cache.get(kHalves, {PictureCache::kMaxSide + 1, 10}), nullptr);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace platform
