/*
 * Draws one blue block on the stage at several output sizes and probes just inside and outside its
 * edges, to show that the renderer scales the stage to the whole output, separately in x and y.
 */
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "sdl_canvas.h"

namespace platform {
namespace {

using testing::Canvas;
using testing::describe;
using testing::near;

struct OutputCase {
    int width;
    int height;
};

// A blue block at stage (400, 240)-(500, 300) must land on the same share of any output.
TEST(RendererScaling, TheStageFillsTheOutputExactly) {
    // The last two sizes are not 5:3. At 1000 by 480 the factors are 1.25 and 1, so the block
    // covers x 500 to 625 but keeps y 240 to 300; bars or an even scale would move its edges.
    const OutputCase cases[] = {{800, 480}, {400, 240}, {1280, 768}, {1000, 480}, {600, 500}};
    for (const OutputCase& c : cases) {
        RecordingLogger log;
        Stage stage(log);
        auto block = std::make_shared<DisplayObject>();
        block->look().shape = Shape::Rectangle;
        block->look().box = {400, 240, 100, 60};
        block->look().fill = Color::rgb(0x0000FF);
        stage.addChild(block);
        Canvas canvas(c.width, c.height);
        Renderer renderer(canvas.target(), log, "");
        renderer.draw(stage);
        const double sx = c.width / 800.0, sy = c.height / 480.0;
        // Takes stage coordinates and rounds down to an output pixel. Probes stay 2 units inside
        // or 4 outside an edge, so rounding cannot carry them across: at 400 by 240, x 402 becomes
        // 201 and x 396 becomes 198, on either side of the edge at 200.
        const auto at = [&](double x, double y) {
            return canvas.pixel(static_cast<int>(x * sx), static_cast<int>(y * sy));
        };
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_TRUE(near(at(402, 242), Color::rgb(0x0000FF))) << where << describe(at(402, 242));
        EXPECT_TRUE(near(at(498, 298), Color::rgb(0x0000FF))) << where;
        EXPECT_TRUE(near(at(396, 270), Color::rgb(0xFFFFFF))) << where;
        EXPECT_TRUE(near(at(450, 304), Color::rgb(0xFFFFFF))) << where;
    }
}

}  // namespace
}  // namespace platform
