/*
 * Fills a table of SDL_image functions from the shared library at run time and gives the whole
 * process one copy of it.
 */
#include "platform/render/image_library.h"

#include <optional>
#include <vector>

#include "platform/host/sdl_library.h"

namespace platform {

namespace {

// Every name here is required: a library lacking even one is rejected by loadLibrary.
void resolveAll(void* library, ImageLibrary& image, std::string& missing) {
    lookUp(library, "IMG_LoadSizedSVG_RW", image.loadSizedSvg, missing);
    lookUp(library, "IMG_LoadTexture", image.loadTexture, missing);
    lookUp(library, "IMG_SavePNG", image.savePng, missing);
}

// Keeps the reason beside the table, so that later callers can be told it too.
struct LoadedImageLibrary {
    std::optional<ImageLibrary> library;
    std::string error;
};

LoadedImageLibrary load() {
    LoadedImageLibrary loaded;
    loaded.library = loadLibrary<ImageLibrary>({"libSDL2_image-2.0.so.0", "libSDL2_image.so"},
                                               "SDL_image", resolveAll, loaded.error);
    return loaded;
}

}  // namespace

// A library is loaded once for a whole process, so its table is the process's too.
const ImageLibrary* imageLibrary(std::string& error) {
    // Initialising a local static is thread-safe, so threads arriving together wait for one load.
    // A failure is kept as well and not retried.
    static const LoadedImageLibrary loaded = load();
    if (!loaded.library) error = loaded.error;
    return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace platform
