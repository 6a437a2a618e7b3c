/*
 * Maps points and boxes between nested coordinate spaces. A Matrix built by `of` places scaled and
 * rotated content at a position; `then` chains such steps outwards and `inverse` leads back. Boxes
 * go through applyToRect, which returns upright bounds, and unite gathers several boxes into one.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Half-open: the left and top edges belong to the box, the right and bottom ones do not, so a
    // point on the edge shared by two neighbours falls in only one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Boxes that only touch along an edge do not overlap: overlap needs positive area.
    bool overlaps(const Rect& other) const {
        return std::min(right(), other.right()) > std::max(x, other.x) &&
               std::min(bottom(), other.bottom()) > std::max(y, other.y);
    }
    Point centre() const { return {x + width / 2, y + height / 2}; }

    bool operator==(const Rect&) const = default;
};

// Union that treats an empty box as "nothing yet" so bounds can be accumulated from zero.
inline Rect unite(const Rect& a, const Rect& b, bool a_set) {
    // The flag alone decides whether `a` counts; an empty `b` still stretches the union to its
    // position.
    if (!a_set) return b;
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

// Affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // Applies this matrix first and `outer` second: with a scale of 2 here and a shift of 10 in
    // `outer`, 3 becomes 16.
    Matrix then(const Matrix& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }

    Matrix inverse() const {
        const double det = a * d - b * c;
        // A matrix that flattens the plane cannot be undone; the all-zero result sends every point
        // to the origin instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The shift goes through the inverted linear part and is negated: scale 2 with tx 10 gives
        // 0.5 and -5, which takes 16 back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Rotation can tilt the box, so all four corners are mapped and their extremes taken; the
    // result may be larger than the tilted box.
    Rect applyToRect(const Rect& r) const {
        const Point corners[4] = {apply({r.x, r.y}), apply({r.right(), r.y}),
                                  apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
        double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Point& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
        if (rotationDegrees == 0) return {scaleX, 0, 0, scaleY, x, y};
        const double radians = rotationDegrees * M_PI / 180.0;
        const double cosR = std::cos(radians), sinR = std::sin(radians);
        // Scales first, then rotates, then moves: at 90 degrees with scales of 1, (1, 0) lands at
        // about (x, y + 1).
        return {cosR * scaleX, sinR * scaleX, -sinR * scaleY, cosR * scaleY, x, y};
    }
};

}  // namespace platform
