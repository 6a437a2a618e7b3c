/*
 * Finds or makes the texture for a picture at a given size and drops old ones to stay near a byte
 * budget. A miss in get is either rasterised at once or asked of the worker, whose results come
 * back through beginFrame; both ways end in store. Each frame runs beginFrame, then the get calls,
 * then endFrame, and the frame number ties them together by marking what was used when.
 */
#include "platform/render/picture_cache.h"

#include "platform/render/svg_raster.h"

namespace platform {

PictureCache::PictureCache(SDL_Renderer* target, Logger& logger, Rasterising mode,
                           std::size_t budgetBytes)
    : target_(target),
      logger_(logger),
      budget_(budgetBytes),
      worker_(mode == Rasterising::InBackground ? std::make_unique<RasterWorker>(budgetBytes / 4)
                                                : nullptr) {}

SDL_Texture* PictureCache::get(const std::string& path, PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide)
        return nullptr;
    // Failure is remembered by path, not by size, so one failed size stops the picture at every
    // size.
    if (broken_.contains(path)) return nullptr;
    const PictureKey key{path, size};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        make(key);
        found = entries_.find(key);
        // On the spot the new entry is found by now unless it failed; in the background it arrives
        // in a later frame, so another size is tried.
        if (found == entries_.end()) return anotherSize(path);
    }
    // store enters a picture as used one frame ago, so this stamp is what keeps it through the
    // coming endFrame.
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

void PictureCache::make(const PictureKey& key) {
    if (worker_) {
        // Only the first miss reaches the worker; the frames after it find the key in asked_.
        if (asked_.insert(key).second) worker_->wantNow(key);
        return;
    }
    std::string error;
    SdlPtr<SDL_Surface> surface = rasteriseSvg(key.path, key.size, error);
    store(key, std::move(surface), error);
}

void PictureCache::store(const PictureKey& key, SdlPtr<SDL_Surface> surface,
                         const std::string& error) {
    asked_.erase(key);
    // A picture can arrive twice, when get wants it while the worker is already making it ahead of
    // need. The second copy is dropped, or its bytes would be counted twice.
    if (entries_.contains(key)) return;
    SdlPtr<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(target_, surface.get())
                                        : nullptr);
    if (!texture) {
        if (broken_.insert(key.path).second)
            logger_.log(surface ? "cannot use picture " + key.path + ": " + SDL_GetError() : error);
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // A picture counts as last used just before it arrived: when the budget is exceeded the
    // pictures not drawn for longer go first, not one that was made ahead of need.
    bytes_ += key.bytes();
    entries_[key] = Entry{std::move(texture), frame_ - 1};
}

// While the wanted size is being made, the largest other size of the picture stands in.
SDL_Texture* PictureCache::anotherSize(const std::string& path) {
    Entry* best = nullptr;
    int bestWidth = 0;
    // Keys sort by path and then by width, so the sizes of one picture lie together and the loop
    // can stop at the first other path.
    for (auto it = entries_.lower_bound(PictureKey{path, {}});
         it != entries_.end() && it->first.path == path; ++it) {
        if (it->first.size.width > bestWidth) {
            best = &it->second;
            bestWidth = it->first.size.width;
        }
    }
    if (!best) return nullptr;
    best->lastUsed = frame_;
    return best->texture.get();
}

bool PictureCache::known(const PictureKey& key) const {
    return entries_.contains(key) || asked_.contains(key) || broken_.contains(key.path);
}

void PictureCache::expect(const std::vector<PictureKey>& keys) {
    if (!worker_) return;
    std::vector<PictureKey> ahead;
    std::size_t planned = 0;
    for (const PictureKey& key : keys) {
        if (key.size.width <= 0 || key.size.height <= 0 || key.size.width > kMaxSide ||
            key.size.height > kMaxSide || known(key))
            continue;
        planned += key.bytes();
        // The first picture that does not fit ends the list, even if a later one is smaller. With
        // a budget of 10 MiB, five pictures of 512 x 512 (1 MiB each) fit and a sixth does not.
        if (planned > budget_ / 2) break;
        ahead.push_back(key);
    }
    worker_->wantAhead(ahead);
}

void PictureCache::beginFrame() {
    if (!worker_) return;
    // The first picture goes out before the worker takes a share of the processor: at
    // start-up the window shows at once, and its pictures follow in the next frames.
    if (frame_ > 1) worker_->start();
    for (RasterWorker::Result& result : worker_->takeResults())
        arrived_.push_back(std::move(result));
    std::size_t uploaded = 0;
    // The limit is tested before each upload, so even a picture larger than it gets through. Two
    // of 3 MiB both go in one frame, and the rest wait in arrived_.
    while (!arrived_.empty() && uploaded < kUploadPerFrame) {
        RasterWorker::Result& result = arrived_.front();
        uploaded += result.key.bytes();
        store(result.key, std::move(result.surface), result.error);
        arrived_.pop_front();
    }
}

void PictureCache::endFrame() {
    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // Everything left was used in this frame, so the cache stays over budget for now.
        if (oldest == entries_.end()) break;
        bytes_ -= oldest->first.bytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace platform
