#pragma once

#include <vector>

#include "platform/display/look.h"
#include "platform/render/painter.h"

namespace platform {

// The outline a glow follows: a shape in a local box.
struct GlowOutline {
    Shape shape = Shape::Rectangle;
    Rect box;
    double cornerRadius = 0;
};

// A glow as a few translucent bands, fading outwards from the outline (or inwards for an
// inner glow). `localPerStageX/Y` turn the filter's blur, given in stage pixels, into local
// units, so a glow keeps its width on scaled objects.
void drawGlow(Painter& painter, const GlowFilter& glow, const GlowOutline& outline,
              const Matrix& toOutput, double localPerStageX, double localPerStageY, double alpha,
              std::vector<Point>& scratchA, std::vector<Point>& scratchB);

}  // namespace platform
