#include "platform/render/image_library.h"

#include "platform/host/sdl_library.h"

namespace platform {

namespace {

void resolveAll(void* library, ImageLibrary& image, std::string& missing) {
    lookUp(library, "IMG_LoadSizedSVG_RW", image.loadSizedSvg, missing);
    lookUp(library, "IMG_LoadTexture", image.loadTexture, missing);
    lookUp(library, "IMG_SavePNG", image.savePng, missing);
}

}  // namespace

const ImageLibrary* imageLibrary(std::string& error) {
    return processLibrary<ImageLibrary>({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "SDL_image",
                                        resolveAll, error);
}

}  // namespace platform
