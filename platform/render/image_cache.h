#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/log/logger.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// PNG art named by looks, relative to the asset folder, loaded once. A file that cannot be
// loaded is reported once and its object keeps its placeholder shape.
class ImageCache {
public:
    ImageCache(SDL_Renderer* target, Logger& logger, std::string assetDir)
        : target_(target), logger_(logger), assetDir_(std::move(assetDir)) {}

    // Null when the image cannot be had.
    SDL_Texture* get(const std::string& relativePath);

private:
    SDL_Renderer* target_;
    Logger& logger_;
    std::string assetDir_;
    std::map<std::string, SdlPtr<SDL_Texture>, std::less<>> textures_;
};

}  // namespace platform
