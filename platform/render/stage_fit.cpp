/*
 * Maps between output pixels and stage units with one scale per axis, and corrects a requested
 * window size to the stage's aspect.
 */
#include "platform/render/stage_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/display/stage.h"

namespace platform {

// A minimised window may report a zero size; one pixel keeps the inverse finite.
StageFit::StageFit(PixelSize output)
    : scaleX_(std::max(output.width, 1) / Stage::kWidth),
      scaleY_(std::max(output.height, 1) / Stage::kHeight) {}

Point StageFit::toStage(Point outputPoint) const {
    return {outputPoint.x / scaleX_, outputPoint.y / scaleY_};
}

PixelSize keepStageAspect(PixelSize requested, PixelSize previous) {
    const double aspect = Stage::kWidth / Stage::kHeight;
    // Both changes are fractions of the previous side, with a divisor of at least 1 in case that
    // side was zero.
    const double widthChange = std::abs(requested.width - previous.width) /
                               static_cast<double>(std::max(previous.width, 1));
    const double heightChange = std::abs(requested.height - previous.height) /
                                static_cast<double>(std::max(previous.height, 1));
    // From 800 x 480 to 1000 x 500, width changes by 0.25 and height by about 0.04, so the result
    // is 1000 x 600. A tie keeps the width.
    if (widthChange >= heightChange)
        return {requested.width, static_cast<int>(std::lround(requested.width / aspect))};
    return {static_cast<int>(std::lround(requested.height * aspect)), requested.height};
}

}  // namespace platform
