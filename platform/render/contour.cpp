/*
 * Turns a shape and its box into a list of outline points, after moving the box's sides by the
 * insets. Corners and ellipses are approximated by straight steps whose number is fixed, whatever
 * the size. That keeps the point counts of two outlines of one shape equal, so a caller can join
 * them point by point into a band.
 */
#include "platform/render/contour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr int kCornerSteps = 6;
constexpr int kEllipseSteps = 48;

// Points of the unit circle, once: shapes are outlined every frame.
template <int Steps>
const std::array<Point, Steps>& unitCircle() {
    // Each step count gets its own table, filled on the first call and shared by later ones.
    static const std::array<Point, Steps> points = [] {
        std::array<Point, Steps> made;
        for (int i = 0; i < Steps; ++i)
            made[i] = {std::cos(2 * M_PI * i / Steps), std::sin(2 * M_PI * i / Steps)};
        return made;
    }();
    return points;
}

// A quarter of an ellipse, starting `quarter` quarter turns from its rightmost point and
// turning the way y grows (clockwise on the screen).
void addArc(double cx, double cy, double rx, double ry, int quarter, std::vector<Point>& out) {
    const auto& circle = unitCircle<4 * kCornerSteps>();
    // Both ends are included, so an arc has 7 points. For quarter 3 the indices run from 18 to 24,
    // and the remainder brings 24 back to point 0 of the 24.
    for (int i = 0; i <= kCornerSteps; ++i) {
        const Point& p = circle[(quarter * kCornerSteps + i) % circle.size()];
        out.push_back({cx + rx * p.x, cy + ry * p.y});
    }
}

}  // namespace

void shapeContour(Shape shape, const Rect& box, double cornerRadius, double insetX, double insetY,
                  std::vector<Point>& out) {
    // Callers can reuse one vector for many outlines; Shape::None leaves it empty.
    out.clear();
    const double left = box.x + insetX;
    const double top = box.y + insetY;
    // An inset of more than half the box gives a side of zero rather than a negative one.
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
            // The radius is limited by the box before insetting, then shrinks or grows with the
            // inset so that the corners of two outlines stay parallel. In a large box, radius 10
            // becomes 8 at inset 2 and 14 at inset -4.
            const double radius =
                std::clamp(cornerRadius, 0.0, std::min(box.width, box.height) / 2);
            const double rx = std::clamp(radius - insetX, 0.0, width / 2);
            const double ry = std::clamp(radius - insetY, 0.0, height / 2);
            // Clockwise from the top right corner, the arcs' ends being joined by the straight
            // sides. A zero radius still gives all 28 points, seven of them together at each
            // corner.
            addArc(right - rx, top + ry, rx, ry, 3, out);
            addArc(right - rx, bottom - ry, rx, ry, 0, out);
            addArc(left + rx, bottom - ry, rx, ry, 1, out);
            addArc(left + rx, top + ry, rx, ry, 2, out);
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
