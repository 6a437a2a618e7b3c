/*
 * Turns shapes and textures given in local coordinates into output pixels. A fill carries its
 * outline through the matrix into a scratch vector, has the span maker cut it into pixel rows in
 * spans_, and ends in fillSpans, which writes them straight into the surface or sends them to SDL
 * as one batch. Textures skip the spans and go to SDL as a plain copy or as two triangles. A frame
 * has to begin with clear, because the row range given to the span maker is empty until then.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/spans.h"
#include "platform/render/surface_fill.h"

namespace platform {

namespace {

SDL_FRect outputRect(const Rect& local, const Matrix& toOutput) {
    const Rect r = toOutput.applyToRect(local);
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

}  // namespace

// A surface that canFillDirectly turns down is dropped here, so fillSpans needs only a null test
// to choose its path.
Painter::Painter(SDL_Renderer* target, SDL_Surface* surface)
    : target_(target), directSurface_(canFillDirectly(surface) ? surface : nullptr) {}

PixelSize Painter::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(target_, &size.width, &size.height);
    return size;
}

void Painter::clear(Color color) {
    const PixelSize size = outputSize();
    rows_ = {0, size.height};
    clip_ = {0, 0, size.width, size.height};
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, 255);
    SDL_RenderClear(target_);
}

void Painter::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(target_, clip);
    const PixelSize size = outputSize();
    // Direct fills bypass SDL and its clip rectangle, so the same clip is kept here for them; a
    // null clip becomes the whole output.
    clip_ = clip ? *clip : SDL_Rect{0, 0, size.width, size.height};
}

void Painter::toOutput(const std::vector<Point>& contour, const Matrix& toOutput,
                       std::vector<Point>& out) const {
    // The output is emptied before the contour is read, so the two must be different vectors. This
    // is why fillRect builds its corners in corners_ and not in outer_.
    out.clear();
    for (const Point& p : contour) out.push_back(toOutput.apply(p));
}

void Painter::setFillColour(Color color) {
    // Blending opaque colours costs the software renderer a pass over every pixel.
    SDL_SetRenderDrawBlendMode(target_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
}

// Uses up the spans: they are cleared on both paths, and fillRect relies on this when it appends
// its one rectangle.
void Painter::fillSpans(Color color) {
    if (spans_.empty()) return;
    if (directSurface_) {
        // Whatever SDL still holds back must land first.
        SDL_RenderFlush(target_);
        fillDirectly(directSurface_, spans_, color, clip_);
        spans_.clear();
        return;
    }
    setFillColour(color);
    SDL_RenderFillRects(target_, spans_.data(), static_cast<int>(spans_.size()));
    spans_.clear();
}

void Painter::fillRect(const Rect& local, const Matrix& toOutput, Color color) {
    if (color.a == 0) return;
    if (!isAxisAligned(toOutput)) {
        corners_ = {{local.x, local.y},
                    {local.right(), local.y},
                    {local.right(), local.bottom()},
                    {local.x, local.bottom()}};
        return fillConvex(corners_, toOutput, color);
    }
    // The same pixels as the spans of this rectangle would give, in one rectangle.
    const Rect r = toOutput.applyToRect(local);
    // Gives the first pixel whose centre is at or past the edge. A rectangle from 1.5 to 3.2 gives
    // 1 and 3, so pixels 1 and 2 are filled; one from 1.6 to 2.4 gives 2 and 2, covers no centre
    // and is skipped below. Rectangles that share an edge neither overlap nor leave a gap.
    const auto edge = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
    const SDL_Rect pixels{edge(r.x), edge(r.y), edge(r.right()) - edge(r.x),
                          edge(r.bottom()) - edge(r.y)};
    if (pixels.w <= 0 || pixels.h <= 0) return;
    spans_.push_back(pixels);
    fillSpans(color);
}

void Painter::fillConvex(const std::vector<Point>& contour, const Matrix& toOutput, Color color) {
    if (color.a == 0) return;
    this->toOutput(contour, toOutput, outer_);
    spanMaker_.convex(outer_, rows_, spans_);
    fillSpans(color);
}

void Painter::fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner,
                       const Matrix& toOutput, Color color) {
    if (color.a == 0) return;
    this->toOutput(outer, toOutput, outer_);
    this->toOutput(inner, toOutput, inner_);
    spanMaker_.band(outer_, inner_, rows_, spans_);
    fillSpans(color);
}

void Painter::drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& local,
                          const Matrix& toOutput, double alpha) {
    // Rounds to the nearest byte: 0.5 becomes 128, while 0.001 becomes 0 and nothing is drawn.
    const auto alphaByte = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    if (alphaByte == 0 || source.w <= 0 || source.h <= 0) return;
    // A plain copy takes only an upright target rectangle, so rotated, skewed or mirrored pictures
    // go on to the triangles below.
    if (isAxisAligned(toOutput) && toOutput.a > 0 && toOutput.d > 0) {
        const SDL_FRect rect = outputRect(local, toOutput);
        SDL_SetTextureAlphaMod(texture, alphaByte);
        SDL_RenderCopyF(target_, texture, &source, &rect);
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Triangles take texture positions as fractions of the whole texture: a source starting at
    // pixel 16 of 64 starts at 0.25.
    const float u0 = static_cast<float>(source.x) / textureWidth;
    const float v0 = static_cast<float>(source.y) / textureHeight;
    const float u1 = static_cast<float>(source.x + source.w) / textureWidth;
    const float v1 = static_cast<float>(source.y + source.h) / textureHeight;
    const Point corners[4] = {
        toOutput.apply({local.x, local.y}), toOutput.apply({local.right(), local.y}),
        toOutput.apply({local.right(), local.bottom()}), toOutput.apply({local.x, local.bottom()})};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                       {255, 255, 255, alphaByte},
                       uv[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The fade is already in the vertex colours, so the texture's own alpha goes back to full
    // after whatever an earlier plain copy set.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(target_, texture, vertices, 4, kIndices, 6);
}

}  // namespace platform
