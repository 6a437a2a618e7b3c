#include "platform/render/ad_placeholders.h"

#include <vector>

#include "platform/display/stage.h"
#include "platform/render/contour.h"
#include "platform/render/text_block.h"

namespace platform {

namespace {

constexpr Rect kBanner{(Stage::kWidth - 320) / 2, 0, 320, 50};
constexpr Rect kInterstitialPanel{100, 60, 600, 360};
constexpr Color kPanelColour{0x2B, 0x3A, 0x55, 255};
constexpr Color kAccent{0xF2, 0xC1, 0x4E, 255};
constexpr Color kLabelColour{0xFF, 0xFF, 0xFF, 255};

// The frame is the band between the box's own outline and one 2 units further in. It is painted
// after the fill because it lies on top of the fill's edge.
void drawFramedPanel(Painter& painter, const Rect& box, const Matrix& toOutput) {
    std::vector<Point> outer, inner;
    shapeContour(Shape::Rectangle, box, 0, 0, 0, outer);
    shapeContour(Shape::Rectangle, box, 0, 2, 2, inner);
    painter.fillRect(box, toOutput, kPanelColour);
    painter.fillBand(outer, inner, toOutput, kAccent);
}

// Centres the text both ways in `box`, so callers place a line by choosing its box and need not
// measure the text.
void drawLine(Painter& painter, TextCache& texts, std::string_view text, double size,
              const Rect& box, Color colour, const Matrix& toOutput, double pixelsPerUnit,
              bool wrap = false) {
    TextBlock block;
    block.text = text;
    block.fontSize = size;
    block.color = colour;
    block.align = TextAlign::Centre;
    block.wordWrap = wrap;
    block.centreVertically = true;
    block.box = box;
    drawTextBlock(painter, texts, block, pixelsPerUnit, toOutput, 1);
}

}  // namespace

void drawAdPlaceholders(Painter& painter, TextCache& texts, const AdView& ads,
                        const Matrix& stageToOutput, double pixelsPerUnit) {
    if (ads.banner) {
        const Rect& banner = kBanner;
        drawFramedPanel(painter, banner, stageToOutput);
        // The two boxes share the panel's 50 units of height without overlapping: the heading
        // takes 4 to 24 and the label 24 to 46.
        drawLine(painter, texts, "Advertisement", 12, {banner.x, banner.y + 4, banner.width, 20},
                 kAccent, stageToOutput, pixelsPerUnit);
        drawLine(painter, texts, *ads.banner, 11, {banner.x, banner.y + 24, banner.width, 22},
                 kLabelColour, stageToOutput, pixelsPerUnit);
    }
    if (ads.interstitial) {
        // Black at 170 of 255, about two thirds opaque, over the whole stage. Drawn after the
        // banner, it dims that too, while the panel drawn next stays bright.
        painter.fillRect({0, 0, Stage::kWidth, Stage::kHeight}, stageToOutput, Color{0, 0, 0, 170});
        drawFramedPanel(painter, kInterstitialPanel, stageToOutput);
        const Rect& panel = kInterstitialPanel;
        drawLine(painter, texts, "Advertisement", 18, {panel.x, panel.y + 20, panel.width, 40},
                 kAccent, stageToOutput, pixelsPerUnit);
        drawLine(painter, texts, *ads.interstitial, 24,
                 {panel.x + 20, panel.y + 100, panel.width - 40, 120}, kLabelColour, stageToOutput,
                 pixelsPerUnit);
        drawLine(painter, texts, "Click to close", 14,
                 {panel.x, panel.bottom() - 60, panel.width, 40}, kLabelColour, stageToOutput,
                 pixelsPerUnit);
    }
}

}  // namespace platform
