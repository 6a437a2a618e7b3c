#include "platform/render/text_cache.h"

#include <algorithm>
#include <functional>

namespace platform {

namespace {

std::uint32_t rgbOf(Color color) {
    return (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
}

std::size_t hashOf(std::string_view text, int pixelSize, std::uint32_t rgb, bool bold,
                   TextAlign align, int wrapWidth) {
    std::size_t h = std::hash<std::string_view>{}(text);
    for (const std::size_t part :
         {static_cast<std::size_t>(pixelSize), static_cast<std::size_t>(rgb),
          static_cast<std::size_t>(bold), static_cast<std::size_t>(align),
          static_cast<std::size_t>(wrapWidth)})
        h = h * 1099511628211u ^ part;
    return h;
}

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Centre:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// SDL_ttf copies a wrapped text onto the stack whole and lays it out in time that grows
// faster than its length; a text past this many bytes is drawn up to here.
constexpr std::size_t kDrawnBytes = 16 * 1024;
// SDL_ttf allocates the whole laid-out picture at once: a text that could need more pixels
// than this is not drawn.
constexpr long long kDrawnPixels = 4096LL * 4096;

// The text up to kDrawnBytes, cut before a character rather than inside one.
std::string_view drawnPart(std::string_view text) {
    if (text.size() <= kDrawnBytes) return text;
    std::size_t end = kDrawnBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// At least the pixels the laid-out text covers, known before SDL_ttf allocates them: its
// width on one line and, when wrapping, at most two wrapped lines per wrap width of it
// (a long word can push the next one to a line of its own).
long long areaBound(TTF_Font* font, const std::string& text, int wrapWidth) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return kDrawnPixels + 1;
    long long lines = 1 + std::count(text.begin(), text.end(), '\n');
    long long widest = width;
    if (wrapWidth > 0) {
        lines += 2 * (width / wrapWidth + 1);
        widest = std::min(width, wrapWidth);
    }
    return widest * lines * std::max(TTF_FontLineSkip(font), height);
}

}  // namespace

std::size_t TextCache::Hash::operator()(const TextRequest& r) const {
    return hashOf(r.text, r.pixelSize, rgbOf(r.color), r.bold, r.align, r.wrapWidth);
}

std::size_t TextCache::Hash::operator()(const Key& k) const {
    return hashOf(k.text, k.pixelSize, k.rgb, k.bold, k.align, k.wrapWidth);
}

bool TextCache::Equal::operator()(const Key& a, const Key& b) const {
    return a.text == b.text && a.pixelSize == b.pixelSize && a.rgb == b.rgb && a.bold == b.bold &&
           a.align == b.align && a.wrapWidth == b.wrapWidth;
}

bool TextCache::Equal::operator()(const TextRequest& a, const Key& b) const {
    return a.text == b.text && a.pixelSize == b.pixelSize && rgbOf(a.color) == b.rgb &&
           a.bold == b.bold && a.align == b.align && a.wrapWidth == b.wrapWidth;
}

TextCache::Key TextCache::keyOf(const TextRequest& r) {
    return {std::string(r.text), r.pixelSize, rgbOf(r.color), r.bold, r.align, r.wrapWidth};
}

const RenderedText* TextCache::get(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    auto found = entries_.find(request);
    if (found == entries_.end()) {
        Key key = keyOf(request);
        Entry entry = render(key);
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture ? &found->second.rendered : nullptr;
}

TextCache::Entry TextCache::render(const Key& key) {
    Entry entry;
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    if (!font) return entry;
    const std::string text(drawnPart(key.text));
    if (areaBound(font, text, key.wrapWidth) > kDrawnPixels) return entry;
    TTF_SetFontWrappedAlign(font, wrappedAlign(key.align));
    const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, key.wrapWidth));
    if (!surface) return entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
    if (!entry.texture) return entry;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.rendered = {entry.texture.get(), surface->w, surface->h};
    return entry;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace platform
