/*
 * Loads textures by relative path on first use and hands out borrowed pointers, the cache keeping
 * ownership.
 */
#include "platform/render/image_cache.h"

#include "platform/render/image_library.h"

namespace platform {

SDL_Texture* ImageCache::get(const std::string& relativePath) {
    const auto found = textures_.find(relativePath);
    if (found != textures_.end()) return found->second.get();
    const std::string path = assetDir_ + "/" + relativePath;
    std::string error;
    const ImageLibrary* image = imageLibrary(error);
    SdlPtr<SDL_Texture> texture(image ? image->loadTexture(target_, path.c_str()) : nullptr);
    // IMG_GetError is a macro for SDL_GetError, so it needs no entry in the looked-up table.
    if (image && !texture) error = IMG_GetError();
    if (!texture) logger_.log("cannot load image " + path + ": " + error);
    // A null texture is stored as well, so a failed path is neither tried nor logged again.
    return textures_.emplace(relativePath, std::move(texture)).first->second.get();
}

}  // namespace platform
