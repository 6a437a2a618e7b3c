/*
 * Lays out one text in its box and draws the part that fits. The text is rendered at output pixel
 * size by the cache, its size is converted back to stage units for placing, and the visible part
 * is converted to pixels again to crop the texture.
 */
#include "platform/render/text_block.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The inner margin between a text field's box and its text.
constexpr double kGutter = 2;

double alignedX(TextAlign align, const Rect& box, double textWidth) {
    switch (align) {
        case TextAlign::Left:
            return box.x + kGutter;
        case TextAlign::Centre:
            // Centring ignores the gutter, which would cancel out anyway.
            return box.x + (box.width - textWidth) / 2;
        case TextAlign::Right:
            return box.right() - kGutter - textWidth;
    }
    return box.x;
}

// Rectangles that do not overlap give a negative width or height, so the caller tests the result
// before using it.
Rect intersection(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.right(), b.right()) - left,
            std::min(a.bottom(), b.bottom()) - top};
}

}  // namespace

void drawTextBlock(Painter& painter, TextCache& texts, const TextBlock& block, double pixelsPerUnit,
                   const Matrix& toOutput, double alpha) {
    TextRequest request{block.text,  static_cast<int>(std::lround(block.fontSize * pixelsPerUnit)),
                        block.color, block.bold,
                        block.align, 0};
    // The width never drops below 1 because 0 would turn wrapping off. A box 104 wide at 1.5
    // pixels per unit wraps at 150.
    if (block.wordWrap)
        request.wrapWidth =
            std::max(1, static_cast<int>((block.box.width - 2 * kGutter) * pixelsPerUnit));
    const RenderedText* rendered = texts.get(request);
    if (!rendered) return;
    const double width = rendered->width / pixelsPerUnit;
    const double height = rendered->height / pixelsPerUnit;
    const double top = block.centreVertically ? block.box.y + (block.box.height - height) / 2
                                              : block.box.y + kGutter;
    const Rect placed{alignedX(block.align, block.box, width), top, width, height};
    const Rect shown = intersection(placed, block.box);
    if (shown.empty()) return;
    // The crop is relative to the texture's corner. At 2 pixels per unit, a 140-unit text centred
    // in a 100-unit box starts 20 units outside it, so the source begins at 40 and is 200 wide.
    const SDL_Rect source{
        static_cast<int>(std::lround((shown.x - placed.x) * pixelsPerUnit)),
        static_cast<int>(std::lround((shown.y - placed.y) * pixelsPerUnit)),
        std::min(rendered->width, static_cast<int>(std::lround(shown.width * pixelsPerUnit))),
        std::min(rendered->height, static_cast<int>(std::lround(shown.height * pixelsPerUnit)))};
    // The cache renders text opaque, so the colour's own alpha is applied here.
    painter.drawTexture(rendered->texture, source, shown, toOutput, alpha * block.color.a / 255.0);
}

}  // namespace platform
