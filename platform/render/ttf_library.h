#pragma once

#include <SDL_ttf.h>

#include <string>

namespace platform {

// The SDL_ttf functions texts are drawn with, looked up in the library rather than linked into
// the program: SDL_ttf brings FreeType, HarfBuzz and GLib, whose loading would come before
// the window starts to open. Looked up at run time, they load on a thread of their own while
// the window and its renderer are made (see `SdlHost::open`), which takes the longest part of
// start-up and leaves the processor idle. On Android, where SDL2_ttf is built into the app as
// libSDL2_ttf.so and loaded with the other native libraries, the same look-up finds it.
struct TtfLibrary {
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFontRW) openFontRw = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&TTF_SetFontWrappedAlign) setWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderBlendedWrapped = nullptr;
};

// SDL_ttf, loaded once for the process by whichever thread first wants it (a thread that
// asks while another loads it waits for that) and kept; null when it cannot be loaded, with
// why in `error`.
const TtfLibrary* ttfLibrary(std::string& error);

}  // namespace platform
