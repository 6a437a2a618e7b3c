#pragma once

#include "platform/display/geometry.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Exact fit: the 800 x 480 stage fills the output in both directions, so its proportions
// change when the output's do. Pointer positions go back through the same transform.
class StageFit {
public:
    explicit StageFit(PixelSize output);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    Point toStage(Point outputPoint) const;
    // Stage coordinates to output pixels.
    Matrix matrix() const { return {scaleX_, 0, 0, scaleY_, 0, 0}; }

private:
    double scaleX_;
    double scaleY_;
};

// The size closest to `requested` that keeps the stage's 5:3 aspect. The side the person
// changed more (relative to `previous`) is kept and the other follows it.
PixelSize keepStageAspect(PixelSize requested, PixelSize previous);

}  // namespace platform
