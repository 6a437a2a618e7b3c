#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/log/logger.h"
#include "platform/render/mapped_file.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// DejaVu Sans, regular and bold, opened once per pixel size. Each face's file is mapped into
// memory when first wanted, and every size is opened from that mapping: read through a file
// handle, FreeType's many small reads are a seek and a read each, which the first frame's
// texts would wait for. A font that cannot be opened is reported once; text in it is then not
// drawn.
class FontLibrary {
public:
    explicit FontLibrary(Logger& logger);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font is missing.
    TTF_Font* font(int pixelSize, bool bold);

private:
    const MappedFile* faceFile(bool bold, const char* path);

    Logger& logger_;
    bool ready_;
    // Before the fonts: they read from it until they are closed.
    std::map<bool, MappedFile> files_;
    std::map<std::pair<int, bool>, SdlPtr<TTF_Font>> fonts_;
    std::set<bool> missing_;
};

}  // namespace platform
