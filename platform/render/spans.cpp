#include "platform/render/spans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The first pixel column whose centre is at or right of `x` (or row below `y`).
int column(double x) {
    return static_cast<int>(std::ceil(x - 0.5));
}

// Rows that cover the same columns as the one above join it in one taller rectangle: fewer,
// larger fills cost the renderer much less than many one-pixel rows. A band row has two
// spans, so the two rectangles before are the candidates.
void addSpan(int row, double left, double right, std::vector<SDL_Rect>& out) {
    const int first = column(left);
    const int width = column(right) - first;
    if (width <= 0) return;
    const std::size_t count = out.size();
    for (std::size_t back = 1; back <= 2 && back <= count; ++back) {
        SDL_Rect& above = out[count - back];
        if (above.x == first && above.w == width && above.y + above.h == row) {
            ++above.h;
            return;
        }
    }
    out.push_back({first, row, width, 1});
}

RowRange rowsOf(const std::vector<Point>& polygon, RowRange limit) {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -top;
    for (const Point& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (polygon.size() < 3 || !(top < bottom)) return {0, 0};
    return {std::max(limit.firstRow, column(top)), std::min(limit.endRow, column(bottom))};
}

}  // namespace

void RowExtents::scan(const std::vector<Point>& polygon, RowRange limit) {
    rows_ = rowsOf(polygon, limit);
    const auto count = static_cast<std::size_t>(std::max(0, rows_.endRow - rows_.firstRow));
    left_.assign(count, std::numeric_limits<double>::infinity());
    right_.assign(count, -std::numeric_limits<double>::infinity());
    // Each edge crosses the rows whose centres lie in [its top, its bottom).
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (a.y == b.y) continue;
        const double slope = (b.x - a.x) / (b.y - a.y);
        const int first = std::max(rows_.firstRow, column(std::min(a.y, b.y)));
        const int end = std::min(rows_.endRow, column(std::max(a.y, b.y)));
        for (int row = first; row < end; ++row) {
            const double x = a.x + (row + 0.5 - a.y) * slope;
            const std::size_t at = static_cast<std::size_t>(row - rows_.firstRow);
            left_[at] = std::min(left_[at], x);
            right_[at] = std::max(right_[at], x);
        }
    }
}

bool RowExtents::at(int row, double& left, double& right) const {
    if (row < rows_.firstRow || row >= rows_.endRow) return false;
    const std::size_t at = static_cast<std::size_t>(row - rows_.firstRow);
    left = left_[at];
    right = right_[at];
    return left < right;
}

void SpanMaker::convex(const std::vector<Point>& polygon, RowRange rows,
                       std::vector<SDL_Rect>& out) {
    outer_.scan(polygon, rows);
    for (int row = outer_.rows().firstRow; row < outer_.rows().endRow; ++row) {
        double left, right;
        if (outer_.at(row, left, right)) addSpan(row, left, right, out);
    }
}

void SpanMaker::band(const std::vector<Point>& outer, const std::vector<Point>& inner,
                     RowRange rows, std::vector<SDL_Rect>& out) {
    outer_.scan(outer, rows);
    inner_.scan(inner, rows);
    for (int row = outer_.rows().firstRow; row < outer_.rows().endRow; ++row) {
        double left, right, holeLeft, holeRight;
        if (!outer_.at(row, left, right)) continue;
        if (!inner_.at(row, holeLeft, holeRight) || column(holeLeft) >= column(holeRight)) {
            addSpan(row, left, right, out);
            continue;
        }
        addSpan(row, left, holeLeft, out);
        addSpan(row, holeRight, right, out);
    }
}

}  // namespace platform
