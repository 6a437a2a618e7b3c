#include "platform/render/image_cache.h"

#include <SDL_image.h>

namespace platform {

SDL_Texture* ImageCache::get(const std::string& relativePath) {
    const auto found = textures_.find(relativePath);
    if (found != textures_.end()) return found->second.get();
    const std::string path = assetDir_ + "/" + relativePath;
    SdlPtr<SDL_Texture> texture(IMG_LoadTexture(target_, path.c_str()));
    if (!texture) logger_.log("cannot load image " + path + ": " + IMG_GetError());
    return textures_.emplace(relativePath, std::move(texture)).first->second.get();
}

}  // namespace platform
