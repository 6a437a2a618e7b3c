#pragma once

#include <cstdint>
#include <string>

#include "platform/display/geometry.h"

namespace platform {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), alpha};
    }
    bool operator==(const Color&) const = default;
};

enum class Shape { None, Rectangle, RoundedRectangle, Ellipse };

// The art of one object: a shape in a local box, its colours and a caption.
// `svg` names an SVG picture file stretched over the box instead of the shape: a whole path
// (as the level loader gives it) or a path within the asset folder; `image` names a PNG in the
// asset folder, drawn the same way.
// The caption is drawn over either.
struct Look {
    Shape shape = Shape::None;
    Rect box;
    Color fill = Color::rgb(0xCCCCCC);
    Color outline = Color::rgb(0x333333, 0);
    double outlineWidth = 0;
    double cornerRadius = 8;
    std::string caption;
    Color captionColor = Color::rgb(0x000000);
    double captionSize = 14;
    std::string image;
    std::string svg;

    bool hasArea() const { return shape != Shape::None || !image.empty() || !svg.empty(); }

    bool operator==(const Look&) const = default;
};

// An outer (or inner) glow around an object, as used for hover highlights.
struct GlowFilter {
    Color color = Color::rgb(0xFFFFFF);
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool operator==(const GlowFilter&) const = default;
};

}  // namespace platform
