#include "platform/render/contour.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kCornerSteps = 6;
constexpr int kEllipseSteps = 48;

void addArc(double cx, double cy, double rx, double ry, double startRadians,
            std::vector<Point>& out) {
    for (int i = 0; i <= kCornerSteps; ++i) {
        const double angle = startRadians + (M_PI / 2) * i / kCornerSteps;
        out.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
}

}  // namespace

void shapeContour(Shape shape, const Rect& box, double cornerRadius, double insetX, double insetY,
                  std::vector<Point>& out) {
    out.clear();
    const double left = box.x + insetX;
    const double top = box.y + insetY;
    const double width = std::max(0.0, box.width - 2 * insetX);
    const double height = std::max(0.0, box.height - 2 * insetY);
    const double right = left + width;
    const double bottom = top + height;
    switch (shape) {
        case Shape::None:
            return;
        case Shape::Rectangle:
            out.insert(out.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
            return;
        case Shape::RoundedRectangle: {
            const double radius =
                std::clamp(cornerRadius, 0.0, std::min(box.width, box.height) / 2);
            const double rx = std::clamp(radius - insetX, 0.0, width / 2);
            const double ry = std::clamp(radius - insetY, 0.0, height / 2);
            addArc(right - rx, top + ry, rx, ry, -M_PI / 2, out);
            addArc(right - rx, bottom - ry, rx, ry, 0, out);
            addArc(left + rx, bottom - ry, rx, ry, M_PI / 2, out);
            addArc(left + rx, top + ry, rx, ry, M_PI, out);
            return;
        }
        case Shape::Ellipse: {
            const double cx = left + width / 2, cy = top + height / 2;
            for (int i = 0; i < kEllipseSteps; ++i) {
                const double angle = 2 * M_PI * i / kEllipseSteps;
                out.push_back(
                    {cx + width / 2 * std::cos(angle), cy + height / 2 * std::sin(angle)});
            }
            return;
        }
    }
}

}  // namespace platform
