#pragma once

#include "platform/display/geometry.h"
#include "platform/render/painter.h"
#include "platform/render/text_cache.h"

namespace platform {

// A text placed in a local box: aligned across it, at its top (text fields) or its middle
// (captions), and cut off at its edges.
struct TextBlock {
    std::string_view text;
    double fontSize = 16;
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    bool centreVertically = false;
    Rect box;
};

// `pixelsPerUnit` is the output pixel size of one stage unit, the size text is rendered at
// so that it is sharp on the output.
void drawTextBlock(Painter& painter, TextCache& texts, const TextBlock& block, double pixelsPerUnit,
                   const Matrix& toOutput, double alpha);

}  // namespace platform
