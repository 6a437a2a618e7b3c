/*
 * Loads an SVG picture through the image library at a requested size, returning the surface or the
 * reason for failing at whichever step stopped it.
 */
#include "platform/render/svg_raster.h"

#include "platform/render/image_library.h"

namespace platform {

SdlPtr<SDL_Surface> rasteriseSvg(const std::string& path, PixelSize size, std::string& error) {
    std::string why;
    const ImageLibrary* image = imageLibrary(why);
    if (!image) {
        error = "cannot draw picture " + path + ": " + why;
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = "cannot open picture " + path + ": " + SDL_GetError();
        return nullptr;
    }
    SdlPtr<SDL_Surface> surface(image->loadSizedSvg(file, size.width, size.height));
    // The SVG loader leaves the stream open, so it is closed here whether or not drawing worked.
    SDL_RWclose(file);
    if (!surface) error = "cannot draw picture " + path + ": " + IMG_GetError();
    return surface;
}

}  // namespace platform
