/*
 * Opens fonts on demand and keeps them by pixel size and weight, each reading from a file mapping
 * shared by all sizes of its weight. A failure marks the weight as missing, which stops both
 * further attempts and further log lines.
 */
#include "platform/render/font_library.h"

namespace platform {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

FontLibrary::FontLibrary(Logger& logger) : logger_(logger), ready_(TTF_Init() == 0) {
    if (!ready_) logger_.log(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, and while the mappings they read from still exist.
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    // `missing_` goes by weight alone, so a failure at one size makes the other sizes null too.
    if (!ready_ || missing_.count(bold)) return nullptr;
    auto& slot = fonts_[{pixelSize, bold}];
    if (slot) return slot.get();
    const char* path = bold ? kBoldFont : kRegularFont;
    const MappedFile* file = faceFile(bold, path);
    if (!file) return nullptr;
    // The 1 hands the stream to SDL_ttf to close; the mapped bytes still belong to `files_`.
    slot.reset(TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1,
                              pixelSize));
    if (!slot) {
        logger_.log(std::string("cannot open font ") + path + ": " + TTF_GetError());
        missing_.insert(bold);
    }
    return slot.get();
}

const MappedFile* FontLibrary::faceFile(bool bold, const char* path) {
    if (const auto found = files_.find(bold); found != files_.end()) return &found->second;
    std::string error;
    std::optional<MappedFile> file = MappedFile::open(path, error);
    if (!file) {
        logger_.log(std::string("cannot open font ") + path + ": " + error);
        missing_.insert(bold);
        return nullptr;
    }
    // Map entries do not move when others are added, so the returned pointer stays good.
    return &files_.emplace(bold, std::move(*file)).first->second;
}

}  // namespace platform
