/*
 * Writes rectangles of one colour straight into a surface's pixel memory. The caller checks the
 * surface with canFillDirectly first, because fillDirectly assumes four-byte ARGB pixels and does
 * not test for them.
 */
#include "platform/render/surface_fill.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

std::uint32_t blend(std::uint32_t under, Color over) {
    const std::uint32_t alpha = over.a, keep = 255 - alpha;
    const auto channel = [&](int shift, std::uint32_t source) {
        const std::uint32_t below = (under >> shift) & 0xFF;
        // Adding 127 before dividing by 255 rounds to nearest. A source of 200 at alpha 128 over
        // 100 gives (25600 + 12700 + 127) / 255 = 150.
        return ((source * alpha + below * keep + 127) / 255) << shift;
    };
    const std::uint32_t belowAlpha = under >> 24;
    // An opaque pixel stays opaque: 128 + (255 * 127 + 127) / 255 is 255.
    const std::uint32_t resultAlpha = alpha + (belowAlpha * keep + 127) / 255;
    return (resultAlpha << 24) | channel(16, over.r) | channel(8, over.g) | channel(0, over.b);
}

}  // namespace

bool canFillDirectly(const SDL_Surface* surface) {
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void fillDirectly(SDL_Surface* surface, const std::vector<SDL_Rect>& rects, Color color,
                  const SDL_Rect& clip) {
    const std::uint32_t opaque =
        (0xFFu << 24) | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int left = std::max(clip.x, 0), top = std::max(clip.y, 0);
    const int right = std::min(clip.x + clip.w, surface->w);
    const int bottom = std::min(clip.y + clip.h, surface->h);
    for (const SDL_Rect& rect : rects) {
        const int x0 = std::max(rect.x, left), x1 = std::min(rect.x + rect.w, right);
        const int y0 = std::max(rect.y, top), y1 = std::min(rect.y + rect.h, bottom);
        for (int y = y0; y < y1; ++y) {
            // The pitch counts bytes, so the row is found from the byte pointer before the cast.
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * surface->pitch);
            if (color.a == 255) {
                // A rectangle beside the clip has x1 below x0, and std::fill needs an end that is
                // not before its start.
                std::fill(row + x0, row + std::max(x0, x1), opaque);
                continue;
            }
            for (int x = x0; x < x1; ++x) row[x] = blend(row[x], color);
        }
    }
}

}  // namespace platform
