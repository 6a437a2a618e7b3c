/*
 * Fills the table of SDL_ttf function pointers by name from the shared library, trying the
 * versioned file name as well as the plain one.
 */
#include "platform/render/ttf_library.h"

#include "platform/host/sdl_library.h"

namespace platform {

namespace {

// A function added to TtfLibrary needs a line here too, or its pointer stays null. The compiler
// cannot check that a name matches its member.
void resolveAll(void* library, TtfLibrary& ttf, std::string& missing) {
    lookUp(library, "TTF_Init", ttf.init, missing);
    lookUp(library, "TTF_Quit", ttf.quit, missing);
    lookUp(library, "TTF_OpenFontRW", ttf.openFontRw, missing);
    lookUp(library, "TTF_CloseFont", ttf.closeFont, missing);
    lookUp(library, "TTF_FontLineSkip", ttf.fontLineSkip, missing);
    lookUp(library, "TTF_SizeUTF8", ttf.sizeUtf8, missing);
    lookUp(library, "TTF_SetFontWrappedAlign", ttf.setWrappedAlign, missing);
    lookUp(library, "TTF_RenderUTF8_Blended_Wrapped", ttf.renderBlendedWrapped, missing);
}

}  // namespace

const TtfLibrary* ttfLibrary(std::string& error) {
    return processLibrary<TtfLibrary>({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, "SDL_ttf",
                                      resolveAll, error);
}

}  // namespace platform
