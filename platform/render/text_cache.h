#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display/look.h"
#include "platform/display/text_field.h"
#include "platform/log/logger.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// One text as the font draws it: all that decides its pixels.
struct TextRequest {
    std::string_view text;
    int pixelSize = 16;
    Color color;  // its alpha is applied when drawing, not here
    bool bold = false;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at line breaks
};

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Rendered texts kept as textures, so a text is laid out once and not every frame. Texts
// not drawn for a while are let go, so a clock that changes every second does not pile up.
class TextCache {
public:
    static constexpr long long kKeepFrames = 48;

    TextCache(SDL_Renderer* target, Logger& logger) : target_(target), fonts_(logger) {}

    // Null when there is nothing to draw (an empty text, a missing font).
    const RenderedText* get(const TextRequest& request);
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        std::uint32_t rgb;
        bool bold;
        TextAlign align;
        int wrapWidth;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const TextRequest& request) const;
        std::size_t operator()(const Key& key) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const;
        bool operator()(const TextRequest& a, const Key& b) const;
        bool operator()(const Key& a, const TextRequest& b) const { return (*this)(b, a); }
    };
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        RenderedText rendered;
        long long lastUsed = 0;
    };

    static Key keyOf(const TextRequest& request);
    Entry render(const Key& key);

    SDL_Renderer* target_;
    FontLibrary fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    long long frame_ = 0;
};

}  // namespace platform
