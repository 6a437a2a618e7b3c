#include "platform/render/svg_raster.h"

#include <SDL_image.h>

namespace platform {

SdlPtr<SDL_Surface> rasteriseSvg(const std::string& path, PixelSize size, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = "cannot open picture " + path + ": " + SDL_GetError();
        return nullptr;
    }
    SdlPtr<SDL_Surface> surface(IMG_LoadSizedSVG_RW(file, size.width, size.height));
    SDL_RWclose(file);
    if (!surface) error = "cannot draw picture " + path + ": " + IMG_GetError();
    return surface;
}

}  // namespace platform
