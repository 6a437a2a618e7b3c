#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ad_placeholders.h"
#include "platform/render/contour.h"
#include "platform/render/glow.h"
#include "platform/render/stage_fit.h"
#include "platform/render/text_block.h"

namespace platform {

namespace {

constexpr Color kStageColour{0xFF, 0xFF, 0xFF, 255};
// A glow around an object with no shape of its own (a container) follows its bounds.
constexpr double kBoundsGlowRadius = 6;
// Pictures are made in sizes of whole steps of this many pixels.
constexpr int kPictureStep = 8;

Color faded(Color color, double alpha) {
    color.a = static_cast<std::uint8_t>(std::clamp(color.a * alpha, 0.0, 255.0));
    return color;
}

// A picture is drawn at the pixel size its box covers, rounded up to steps so that a box
// growing or shrinking in a tween does not ask for a new picture every frame.
int picturePixels(double length) {
    return std::max(kPictureStep,
                    static_cast<int>(std::ceil(length / kPictureStep)) * kPictureStep);
}

SDL_Rect enclosingPixels(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.right())) - left,
            static_cast<int>(std::ceil(r.bottom())) - top};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Logger& logger, std::string assetDir, SDL_Surface* surface,
                   Rasterising rasterising)
    : painter_(target, surface),
      texts_(target, logger),
      images_(target, logger, assetDir),
      pictures_(target, logger, rasterising),
      assetDir_(std::move(assetDir)) {}

void Renderer::draw(const Stage& stage, const AdView& ads) {
    const PixelSize output = painter_.outputSize();
    const StageFit fit(output);
    stageToOutput_ = fit.matrix();
    textPixelsPerUnit_ = fit.scaleY();
    clip_ = {0, 0, output.width, output.height};
    painter_.clear(kStageColour);
    pictures_.beginFrame();
    masks_.clear();
    collectMasks(stage);
    std::sort(masks_.begin(), masks_.end());
    // The stage's own coordinates are stage coordinates, whatever its own transform says.
    for (const DisplayPtr& child : stage.children()) drawObject(*child, stageToOutput_, 1);
    painter_.setClip(nullptr);
    drawAdPlaceholders(painter_, texts_, ads, stageToOutput_, textPixelsPerUnit_);
    // After the frame, whose own pictures are then asked for already.
    planPictures(stage, output);
    texts_.endFrame();
    pictures_.endFrame();
}

void Renderer::collectMasks(const DisplayObject& object) {
    if (object.mask()) masks_.push_back(object.mask().get());
    if (const Container* container = object.asContainer())
        for (const DisplayPtr& child : container->children()) collectMasks(*child);
}

bool Renderer::isMask(const DisplayObject& object) const {
    return std::binary_search(masks_.begin(), masks_.end(), &object);
}

void Renderer::drawObject(const DisplayObject& object, const Matrix& parentToOutput, double alpha) {
    if (!object.visible() || isMask(object)) return;
    alpha *= std::clamp(object.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    const Matrix toOutput = object.localMatrix().then(parentToOutput);
    if (!object.mask()) return drawContent(object, toOutput, alpha);
    // A mask clips to its bounds on the stage; masks inside masks narrow the clip further.
    const SDL_Rect outer = clip_;
    const SDL_Rect maskPixels =
        enclosingPixels(stageToOutput_.applyToRect(object.mask()->stageBounds()));
    if (!SDL_IntersectRect(&outer, &maskPixels, &clip_)) {
        clip_ = outer;
        return;
    }
    painter_.setClip(&clip_);
    drawContent(object, toOutput, alpha);
    clip_ = outer;
    painter_.setClip(&clip_);
}

void Renderer::drawContent(const DisplayObject& object, const Matrix& toOutput, double alpha) {
    drawGlows(object, toOutput, alpha, false);
    drawLook(object.look(), toOutput, alpha);
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        drawText(*field, toOutput, alpha);
    if (const Container* container = object.asContainer())
        for (const DisplayPtr& child : container->children()) drawObject(*child, toOutput, alpha);
    drawGlows(object, toOutput, alpha, true);
}

void Renderer::drawLook(const Look& look, const Matrix& toOutput, double alpha) {
    if (!look.svg.empty() && drawPicture(look, toOutput, alpha))
        return drawCaption(look, toOutput, alpha);
    SDL_Texture* image = look.image.empty() ? nullptr : images_.get(look.image);
    if (image) {
        int width = 0, height = 0;
        SDL_QueryTexture(image, nullptr, nullptr, &width, &height);
        painter_.drawTexture(image, {0, 0, width, height}, look.box, toOutput, alpha);
    } else {
        drawShape(look, toOutput, alpha);
    }
    drawOutline(look, toOutput, alpha);
    drawCaption(look, toOutput, alpha);
}

// False when the picture cannot be drawn, so the look's shape stands in; a picture still
// being made, or out of sight, shows nothing.
bool Renderer::drawPicture(const Look& look, const Matrix& toOutput, double alpha) {
    // A picture outside the output (a panel waiting off the stage) is not made at all.
    const Rect onOutput = toOutput.applyToRect(look.box);
    if (onOutput.right() <= clip_.x || onOutput.bottom() <= clip_.y ||
        onOutput.x >= clip_.x + clip_.w || onOutput.y >= clip_.y + clip_.h)
        return true;
    const PixelSize size{picturePixels(look.box.width * std::hypot(toOutput.a, toOutput.b)),
                         picturePixels(look.box.height * std::hypot(toOutput.c, toOutput.d))};
    const std::string& file = pictureFile(look.svg);
    SDL_Texture* picture = pictures_.get(file, size);
    if (!picture) return !pictures_.isBroken(file);
    int width = 0, height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    painter_.drawTexture(picture, {0, 0, width, height}, look.box, toOutput, alpha);
    return true;
}

// A level's pictures come with their whole path; the shell's are named within the asset folder.
const std::string& Renderer::pictureFile(const std::string& svg) {
    if (svg.front() == '/') return svg;
    pictureFile_ = assetDir_ + "/" + svg;
    return pictureFile_;
}

// The pictures the stage expects are asked for at the sizes they will be drawn at, again
// whenever the window changes size.
void Renderer::planPictures(const Stage& stage, PixelSize output) {
    if (stage.expectedPicturesVersion() == plannedVersion_ && output == plannedOutput_) return;
    plannedVersion_ = stage.expectedPicturesVersion();
    plannedOutput_ = output;
    std::vector<PictureKey> keys;
    for (const PictureUse& use : stage.expectedPictures()) {
        if (use.svg.empty()) continue;
        keys.push_back({pictureFile(use.svg),
                        {picturePixels(use.width * stageToOutput_.a),
                         picturePixels(use.height * stageToOutput_.d)}});
    }
    pictures_.expect(keys);
}

void Renderer::drawShape(const Look& look, const Matrix& toOutput, double alpha) {
    const Color fill = faded(look.fill, alpha);
    if (look.shape == Shape::Rectangle) return painter_.fillRect(look.box, toOutput, fill);
    shapeContour(look.shape, look.box, look.cornerRadius, 0, 0, contourA_);
    painter_.fillConvex(contourA_, toOutput, fill);
}

void Renderer::drawOutline(const Look& look, const Matrix& toOutput, double alpha) {
    if (look.shape == Shape::None || look.outlineWidth <= 0 || look.outline.a == 0) return;
    const double half = look.outlineWidth / 2;
    shapeContour(look.shape, look.box, look.cornerRadius, -half, -half, contourA_);
    shapeContour(look.shape, look.box, look.cornerRadius, half, half, contourB_);
    painter_.fillBand(contourA_, contourB_, toOutput, faded(look.outline, alpha));
}

void Renderer::drawCaption(const Look& look, const Matrix& toOutput, double alpha) {
    if (look.caption.empty()) return;
    TextBlock block;
    block.text = look.caption;
    block.fontSize = look.captionSize;
    block.color = look.captionColor;
    block.align = TextAlign::Centre;
    block.wordWrap = true;
    block.centreVertically = true;
    block.box = look.box;
    drawTextBlock(painter_, texts_, block, textPixelsPerUnit_, toOutput, alpha);
}

void Renderer::drawText(const TextField& field, const Matrix& toOutput, double alpha) {
    TextBlock block;
    block.text = field.text();
    block.fontSize = field.fontSize();
    block.color = field.color();
    block.bold = field.bold();
    block.align = field.align();
    block.wordWrap = field.wordWrap();
    block.box = field.box();
    drawTextBlock(painter_, texts_, block, textPixelsPerUnit_, toOutput, alpha);
}

void Renderer::drawGlows(const DisplayObject& object, const Matrix& toOutput, double alpha,
                         bool inner) {
    if (object.filters().empty()) return;
    const Look& look = object.look();
    const Container* container = object.asContainer();
    const bool ownShape =
        look.shape != Shape::None && (!container || container->children().empty());
    const GlowOutline outline =
        ownShape ? GlowOutline{look.shape, look.box, look.cornerRadius}
                 : GlowOutline{Shape::RoundedRectangle, object.localBounds(), kBoundsGlowRadius};
    // How long one local unit is on the stage, across and down.
    const double stageX = std::hypot(toOutput.a, toOutput.b) / stageToOutput_.a;
    const double stageY = std::hypot(toOutput.c, toOutput.d) / stageToOutput_.d;
    if (stageX <= 0 || stageY <= 0 || outline.box.empty()) return;
    for (const GlowFilter& glow : object.filters()) {
        if (glow.inner != inner) continue;
        drawGlow(painter_, glow, outline, toOutput, 1 / stageX, 1 / stageY, alpha, contourA_,
                 contourB_);
    }
}

}  // namespace platform
