#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

SDL_FRect outputRect(const Rect& local, const Matrix& toOutput) {
    const Rect r = toOutput.applyToRect(local);
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

}  // namespace

PixelSize Painter::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(target_, &size.width, &size.height);
    return size;
}

void Painter::clear(Color color) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, 255);
    SDL_RenderClear(target_);
}

void Painter::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(target_, clip);
}

SDL_Vertex Painter::vertex(Point local, const Matrix& toOutput, Color color) const {
    // Whole pixels: SDL's software renderer draws some triangle pairs as rectangles, and
    // fractional corners would round differently there than in the triangles beside them.
    const Point p = toOutput.apply(local);
    return {{std::round(static_cast<float>(p.x)), std::round(static_cast<float>(p.y))},
            {color.r, color.g, color.b, color.a},
            {0, 0}};
}

void Painter::submit(SDL_Texture* texture) {
    SDL_RenderGeometry(target_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::fillRect(const Rect& local, const Matrix& toOutput, Color color) {
    if (color.a == 0) return;
    if (isAxisAligned(toOutput)) {
        const SDL_FRect rect = outputRect(local, toOutput);
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(target_, &rect);
        return;
    }
    const std::vector<Point> corners = {{local.x, local.y},
                                        {local.right(), local.y},
                                        {local.right(), local.bottom()},
                                        {local.x, local.bottom()}};
    fillConvex(corners, toOutput, color);
}

void Painter::fillConvex(const std::vector<Point>& contour, const Matrix& toOutput, Color color) {
    if (contour.size() < 3 || color.a == 0) return;
    Point centre;
    for (const Point& p : contour) centre = {centre.x + p.x, centre.y + p.y};
    centre = {centre.x / contour.size(), centre.y / contour.size()};
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(centre, toOutput, color));
    const int count = static_cast<int>(contour.size());
    for (int i = 0; i < count; ++i) {
        vertices_.push_back(vertex(contour[i], toOutput, color));
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % count});
    }
    submit(nullptr);
}

void Painter::fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner,
                       const Matrix& toOutput, Color color) {
    if (outer.size() != inner.size() || outer.size() < 3 || color.a == 0) return;
    vertices_.clear();
    indices_.clear();
    const int count = static_cast<int>(outer.size());
    for (int i = 0; i < count; ++i) {
        vertices_.push_back(vertex(outer[i], toOutput, color));
        vertices_.push_back(vertex(inner[i], toOutput, color));
        const int next = (i + 1) % count;
        indices_.insert(indices_.end(),
                        {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1});
    }
    submit(nullptr);
}

void Painter::drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& local,
                          const Matrix& toOutput, double alpha) {
    const auto alphaByte = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    if (alphaByte == 0 || source.w <= 0 || source.h <= 0) return;
    if (isAxisAligned(toOutput) && toOutput.a > 0 && toOutput.d > 0) {
        const SDL_FRect rect = outputRect(local, toOutput);
        SDL_SetTextureAlphaMod(texture, alphaByte);
        SDL_RenderCopyF(target_, texture, &source, &rect);
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float u0 = static_cast<float>(source.x) / textureWidth;
    const float v0 = static_cast<float>(source.y) / textureHeight;
    const float u1 = static_cast<float>(source.x + source.w) / textureWidth;
    const float v1 = static_cast<float>(source.y + source.h) / textureHeight;
    const Color tint{255, 255, 255, alphaByte};
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex({local.x, local.y}, toOutput, tint));
    vertices_.push_back(vertex({local.right(), local.y}, toOutput, tint));
    vertices_.push_back(vertex({local.right(), local.bottom()}, toOutput, tint));
    vertices_.push_back(vertex({local.x, local.bottom()}, toOutput, tint));
    vertices_[0].tex_coord = {u0, v0};
    vertices_[1].tex_coord = {u1, v0};
    vertices_[2].tex_coord = {u1, v1};
    vertices_[3].tex_coord = {u0, v1};
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    SDL_SetTextureAlphaMod(texture, 255);
    submit(texture);
}

}  // namespace platform
