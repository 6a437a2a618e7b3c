#pragma once

#include <string>

#include "platform/display/stage.h"
#include "platform/render/ad_view.h"

namespace platform {

struct ScreenshotOptions {
    int width = 800;
    int height = 480;
    std::string assetDir;  // where looks' PNG art is found
    AdView ads;
};

// Draws the stage with SDL's software renderer into an image and writes it as a PNG. Needs
// no display and no SDL_Init. On failure returns false and says why in `error`.
bool saveScreenshot(const Stage& stage, const std::string& path, std::string& error,
                    const ScreenshotOptions& options = {});

}  // namespace platform
