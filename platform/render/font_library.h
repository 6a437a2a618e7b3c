#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/log/logger.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// DejaVu Sans, regular and bold, opened once per pixel size. A font that cannot be opened
// is reported once; text in it is then not drawn.
class FontLibrary {
public:
    explicit FontLibrary(Logger& logger);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font is missing.
    TTF_Font* font(int pixelSize, bool bold);

private:
    Logger& logger_;
    bool ready_;
    std::map<std::pair<int, bool>, SdlPtr<TTF_Font>> fonts_;
    std::set<bool> missing_;
};

}  // namespace platform
