#pragma once

#include <SDL_image.h>

#include <string>

namespace platform {

// The SDL_image functions pictures are drawn and saved with, looked up in the library when
// the first picture is wanted rather than linked into the program: SDL_image brings the TIFF,
// JPEG and WebP decoders, and the C++ runtime with them, which would all load before the
// first frame, and the window's first frame draws no picture (its worker begins after it).
// On Android, where SDL2_image is built into the app as libSDL2_image.so and loaded with the
// other native libraries, the same look-up finds it by that name.
struct ImageLibrary {
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
    decltype(&IMG_LoadTexture) loadTexture = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
};

// SDL_image, loaded once for the process by whichever thread first wants it (usually the
// picture worker) and kept; null when it cannot be loaded, with why in `error`.
const ImageLibrary* imageLibrary(std::string& error);

}  // namespace platform
