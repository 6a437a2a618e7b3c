#pragma once

#include <SDL.h>

#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/look.h"
#include "platform/render/spans.h"
#include "platform/render/stage_fit.h"

namespace platform {

// Fills and textured quads on an SDL_Renderer, given in local coordinates with the matrix
// to output pixels. Shapes are filled as rows of pixel spans, one batch of rectangles a shape:
// SDL's software renderer draws blended triangles slowly, rectangles fast, and a pixel is
// filled when its centre lies inside, the same on every renderer.
class Painter {
public:
    // With `surface`, the one a software renderer draws into, fills go straight into it.
    explicit Painter(SDL_Renderer* target, SDL_Surface* surface = nullptr);

    PixelSize outputSize() const;
    // Starts a frame: the whole output in one colour.
    void clear(Color color);
    void setClip(const SDL_Rect* clip);

    void fillRect(const Rect& local, const Matrix& toOutput, Color color);
    // A convex outline.
    void fillConvex(const std::vector<Point>& contour, const Matrix& toOutput, Color color);
    // The band between a convex outline and a convex outline inside it.
    void fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner,
                  const Matrix& toOutput, Color color);
    // Draws the `source` pixels of a texture into a local rectangle.
    void drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& local,
                     const Matrix& toOutput, double alpha);

private:
    static bool isAxisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }
    void toOutput(const std::vector<Point>& contour, const Matrix& toOutput,
                  std::vector<Point>& out) const;
    void setFillColour(Color color);
    void fillSpans(Color color);

    SDL_Renderer* target_;
    SDL_Surface* directSurface_;
    SDL_Rect clip_{};
    std::vector<Point> outer_;
    std::vector<Point> inner_;
    std::vector<SDL_Rect> spans_;
    RowRange rows_{0, 0};
    SpanMaker spanMaker_;
    std::vector<Point> corners_;
};

}  // namespace platform
