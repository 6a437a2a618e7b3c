/*
 * Builds a glow from five flat bands side by side, each fainter than the one nearer the outline.
 * Every band is the area between two contours of the same shape, one step apart.
 */
#include "platform/render/glow.h"

#include <algorithm>
#include <array>

#include "platform/render/contour.h"

namespace platform {

namespace {

// Opacity of each band, nearest the outline first; strength 2 (the usual) gives these.
constexpr std::array<double, 5> kBandOpacity = {0.6, 0.42, 0.27, 0.15, 0.06};

}  // namespace

void drawGlow(Painter& painter, const GlowFilter& glow, const GlowOutline& outline,
              const Matrix& toOutput, double localPerStageX, double localPerStageY, double alpha,
              std::vector<Point>& scratchA, std::vector<Point>& scratchB) {
    // Strength 2 gives a factor of 1; from strength 3 upwards it stays at 1.5.
    const double strength = std::clamp(glow.strength / 2, 0.0, 1.5);
    // The bands divide the blur evenly: a blur of 10 makes each 2 stage pixels wide, then
    // converted to local units.
    const double stepX = glow.blurX / kBandOpacity.size() * localPerStageX;
    const double stepY = glow.blurY / kBandOpacity.size() * localPerStageY;
    // shapeContour moves inwards for positive insets, so an outer glow needs negative ones.
    const double direction = glow.inner ? 1 : -1;
    for (std::size_t band = 0; band < kBandOpacity.size(); ++band) {
        const double opacity = std::min(1.0, kBandOpacity[band] * strength) * glow.alpha * alpha;
        Color color = glow.color;
        // At strength 2 with both alphas 1, the first band gets 0.6 * 255 = 153.
        color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0.0, 1.0) * 255);
        shapeContour(outline.shape, outline.box, outline.cornerRadius, direction * stepX * band,
                     direction * stepY * band, scratchA);
        shapeContour(outline.shape, outline.box, outline.cornerRadius,
                     direction * stepX * (band + 1), direction * stepY * (band + 1), scratchB);
        // Outwards the second outline is the larger one; inwards the first.
        if (glow.inner)
            painter.fillBand(scratchA, scratchB, toOutput, color);
        else
            painter.fillBand(scratchB, scratchA, toOutput, color);
    }
}

}  // namespace platform
