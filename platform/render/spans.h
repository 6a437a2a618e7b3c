#pragma once

#include <SDL.h>

#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// Rows of output pixels, [firstRow, endRow).
struct RowRange {
    int firstRow;
    int endRow;
};

// Where each pixel row crosses a convex polygon given in output coordinates.
class RowExtents {
public:
    void scan(const std::vector<Point>& polygon, RowRange limit);
    RowRange rows() const { return rows_; }
    // False when the row misses the polygon.
    bool at(int row, double& left, double& right) const;

private:
    RowRange rows_{0, 0};
    std::vector<double> left_;
    std::vector<double> right_;
};

// Turns shapes in output coordinates into rectangles of the pixels they cover: a pixel
// belongs to a shape when its centre lies inside. Only rows within the given range count.
// It keeps its work space between shapes.
class SpanMaker {
public:
    // Spans filling a convex polygon.
    void convex(const std::vector<Point>& polygon, RowRange rows, std::vector<SDL_Rect>& out);
    // Spans filling the band between a convex polygon and a convex polygon inside it; with
    // the inner polygon's own spans they cover the outer polygon once.
    void band(const std::vector<Point>& outer, const std::vector<Point>& inner, RowRange rows,
              std::vector<SDL_Rect>& out);

private:
    RowExtents outer_;
    RowExtents inner_;
};

}  // namespace platform
