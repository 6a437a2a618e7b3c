/*
 * Feeds window sizes and points to StageFit and checks that toStage scales x and y separately onto
 * the 800 by 480 stage.
 */
#include <gtest/gtest.h>

#include "platform/render/stage_fit.h"

namespace platform {
namespace {

struct FitCase {
    PixelSize window;
    Point windowPoint;
    Point stagePoint;
};

// Maximised and full-screen windows need not be 5:3; the stage then stretches unevenly.
TEST(StageFit, MapsWindowPointsToTheStageInBothDirectionsApart) {
    // In the 1920 by 1080 window, x 192 becomes 192 * 800 / 1920 = 80. The zero-sized window must
    // give 0, 0: a NaN from a division would fail EXPECT_NEAR.
    const FitCase cases[] = {
        {{800, 480}, {800, 480}, {800, 480}},   {{1920, 1080}, {960, 540}, {400, 240}},
        {{1920, 1080}, {192, 1080}, {80, 480}}, {{1366, 700}, {683, 350}, {400, 240}},
        {{400, 480}, {100, 240}, {200, 240}},   {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const FitCase& c : cases) {
        const Point p = StageFit(c.window).toStage(c.windowPoint);
        EXPECT_NEAR(p.x, c.stagePoint.x, 1e-9) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(p.y, c.stagePoint.y, 1e-9) << c.window.width << "x" << c.window.height;
    }
}

}  // namespace
}  // namespace platform
