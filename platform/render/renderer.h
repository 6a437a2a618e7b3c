#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/log/logger.h"
#include "platform/render/ad_view.h"
#include "platform/render/image_cache.h"
#include "platform/render/painter.h"
#include "platform/render/picture_cache.h"
#include "platform/render/text_cache.h"

namespace platform {

// Draws the display tree on an SDL_Renderer: the 800 x 480 stage fitted exactly to the
// output, each object's look (shape, PNG or SVG picture), text, glows, alpha down the tree,
// rotation and mask clipping, then the advertising placeholders on top. It keeps textures (texts,
// images) between frames, so it lives as long as its SDL_Renderer and no longer.
class Renderer {
public:
    // `surface` is the one a software renderer draws into, if the caller has it: plain fills
    // then go straight into it, which is much faster.
    // `rasterising` says whether a frame may wait for its SVG pictures.
    Renderer(SDL_Renderer* target, Logger& logger, std::string assetDir,
             SDL_Surface* surface = nullptr, Rasterising rasterising = Rasterising::OnTheSpot);

    // Clears the output and draws one frame; the caller presents it.
    void draw(const Stage& stage, const AdView& ads = {});
    std::size_t cachedTextCount() const { return texts_.size(); }
    PictureCache& pictures() { return pictures_; }

private:
    void collectMasks(const DisplayObject& object);
    bool isMask(const DisplayObject& object) const;
    void drawObject(const DisplayObject& object, const Matrix& parentToOutput, double alpha);
    void drawContent(const DisplayObject& object, const Matrix& toOutput, double alpha);
    void drawLook(const Look& look, const Matrix& toOutput, double alpha);
    bool drawPicture(const Look& look, const Matrix& toOutput, double alpha);
    const std::string& pictureFile(const std::string& svg);
    void drawShape(const Look& look, const Matrix& toOutput, double alpha);
    void drawOutline(const Look& look, const Matrix& toOutput, double alpha);
    void drawCaption(const Look& look, const Matrix& toOutput, double alpha);
    void drawText(const TextField& field, const Matrix& toOutput, double alpha);
    void drawGlows(const DisplayObject& object, const Matrix& toOutput, double alpha, bool inner);

    Painter painter_;
    TextCache texts_;
    ImageCache images_;
    PictureCache pictures_;
    std::string assetDir_;
    std::string pictureFile_;
    Matrix stageToOutput_;
    double textPixelsPerUnit_ = 1;
    SDL_Rect clip_{};
    std::vector<const DisplayObject*> masks_;
    std::vector<Point> contourA_;
    std::vector<Point> contourB_;
};

}  // namespace platform
