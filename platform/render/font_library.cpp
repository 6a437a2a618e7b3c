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
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (!ready_ || missing_.count(bold)) return nullptr;
    auto& slot = fonts_[{pixelSize, bold}];
    if (slot) return slot.get();
    const char* path = bold ? kBoldFont : kRegularFont;
    slot.reset(TTF_OpenFont(path, pixelSize));
    if (!slot) {
        logger_.log(std::string("cannot open font ") + path + ": " + TTF_GetError());
        missing_.insert(bold);
    }
    return slot.get();
}

}  // namespace platform
