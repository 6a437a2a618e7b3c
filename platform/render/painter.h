#pragma once

#include <SDL.h>

#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/look.h"
#include "platform/render/stage_fit.h"

namespace platform {

// Fills and textured quads on an SDL_Renderer, given in local coordinates with the matrix
// to output pixels. Unrotated shapes take SDL's rectangle calls, which the software
// renderer does much faster than triangles.
class Painter {
  public:
    explicit Painter(SDL_Renderer* target) : target_(target) {}

    SDL_Renderer* target() const { return target_; }
    PixelSize outputSize() const;
    void clear(Color color);
    void setClip(const SDL_Rect* clip);

    void fillRect(const Rect& local, const Matrix& toOutput, Color color);
    // A convex outline, filled as a fan around its centre.
    void fillConvex(const std::vector<Point>& contour, const Matrix& toOutput, Color color);
    // The band between two outlines of equal point count.
    void fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner,
                  const Matrix& toOutput, Color color);
    // Draws the `source` pixels of a texture into a local rectangle.
    void drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& local,
                     const Matrix& toOutput, double alpha);

  private:
    static bool isAxisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }
    SDL_Vertex vertex(Point local, const Matrix& toOutput, Color color) const;
    void submit(SDL_Texture* texture);

    SDL_Renderer* target_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
