/*
 * Renders a stage off screen and saves the picture as a PNG. A 32-bit surface backs a software
 * renderer, and a short-lived Renderer is given both to draw through. The image library is asked
 * for only after drawing, so a failure there costs the whole render.
 */
#include "platform/render/screenshot.h"

#include <SDL.h>

#include "platform/render/image_library.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"

namespace platform {

bool saveScreenshot(const Stage& stage, const std::string& path, std::string& error,
                    const ScreenshotOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        error = "cannot write screenshot " + path + ": the image size must be positive";
        return false;
    }
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Declared after the surface so that it is destroyed first: a software renderer draws into
    // that surface's memory.
    const SdlPtr<SDL_Renderer> target(surface ? SDL_CreateSoftwareRenderer(surface.get())
                                              : nullptr);
    if (!target) {
        error = "cannot write screenshot " + path + ": " + SDL_GetError();
        return false;
    }
    {
        Renderer renderer(target.get(), stage.logger(), options.assetDir, surface.get());
        renderer.draw(stage, options.ads);
        // SDL may batch draw commands, so without this the surface could be saved before they
        // reach it.
        SDL_RenderFlush(target.get());
    }
    std::string why;
    const ImageLibrary* image = imageLibrary(why);
    if (!image || image->savePng(surface.get(), path.c_str()) != 0) {
        error = "cannot write screenshot " + path + ": " + (image ? IMG_GetError() : why);
        return false;
    }
    return true;
}

}  // namespace platform
