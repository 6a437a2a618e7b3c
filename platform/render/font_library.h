#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/log/logger.h"
#include "platform/render/mapped_file.h"
#include "platform/render/ttf_library.h"

namespace platform {

// DejaVu Sans, regular and bold, opened once per pixel size through SDL_ttf. Each face's file is
// mapped into memory when first wanted, and every size is opened from that mapping: read through a
// file handle, FreeType's many small reads are a seek and a read each, which the first frame's
// texts would wait for. A font that cannot be opened is reported once; text in it is then not
// drawn; without SDL_ttf no text is drawn, after one log line.
class FontLibrary {
public:
    explicit FontLibrary(Logger& logger);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font is missing.
    TTF_Font* font(int pixelSize, bool bold);
    // What draws with the fonts; there whenever a font is.
    const TtfLibrary& ttf() const { return *ttf_; }

private:
    struct FontCloser {
        decltype(&TTF_CloseFont) close;
        void operator()(TTF_Font* font) const { close(font); }
    };

    const MappedFile* faceFile(bool bold, const char* path);

    Logger& logger_;
    const TtfLibrary* ttf_;
    bool ready_;
    // Before the fonts: they read from it until they are closed.
    std::map<bool, MappedFile> files_;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<bool> missing_;
};

}  // namespace platform
