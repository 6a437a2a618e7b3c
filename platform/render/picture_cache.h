#pragma once

#include <SDL.h>

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/log/logger.h"
#include "platform/render/picture_key.h"
#include "platform/render/raster_worker.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// When a picture that is not yet drawn at the size wanted gets drawn.
enum class Rasterising {
    OnTheSpot,     // in the frame that wants it (screenshots, tests): every frame is whole
    InBackground,  // on a worker thread (the window): frames never wait for a picture
};

// Textures of SVG pictures at the pixel sizes they are drawn at, kept within a byte budget:
// when it is exceeded the pictures unused for longest go first, but never one drawn in the
// current frame. In the background mode a picture not ready yet is drawn at another size it
// has, or not at all, until the worker delivers it; the worker begins after the first frame.
class PictureCache {
public:
    static constexpr std::size_t kDefaultBudget = 10u << 20;
    // Larger pictures are not drawn: no look needs one, and a bad box must not exhaust memory.
    static constexpr int kMaxSide = 4096;
    // Pictures delivered by the worker are made textures up to this much a frame, so that
    // many arriving at once do not make one long frame.
    static constexpr std::size_t kUploadPerFrame = 4u << 20;

    PictureCache(SDL_Renderer* target, Logger& logger, Rasterising mode,
                 std::size_t budgetBytes = kDefaultBudget);

    // The texture to draw `path` with over `size` pixels; null when there is none (yet).
    SDL_Texture* get(const std::string& path, PixelSize size);
    // Pictures that will probably be wanted soon, most likely first; made in the background
    // while they fit in part of the budget. The on-the-spot mode makes none ahead.
    void expect(const std::vector<PictureKey>& keys);
    // Takes in what the worker delivered; called before a frame is drawn.
    void beginFrame();
    // Lets pictures go while the budget is exceeded; called after a frame is drawn.
    void endFrame();
    // The worker has pictures not yet taken in: a new frame would show them.
    bool hasDeliveries() const { return !arrived_.empty() || (worker_ && worker_->hasResults()); }

    // The file cannot be drawn (reported once).
    bool isBroken(const std::string& path) const { return broken_.contains(path); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        long long lastUsed = 0;
    };

    void make(const PictureKey& key);
    void store(const PictureKey& key, SdlPtr<SDL_Surface> surface, const std::string& error);
    SDL_Texture* anotherSize(const std::string& path);
    bool known(const PictureKey& key) const;

    SDL_Renderer* target_;
    Logger& logger_;
    std::size_t budget_;
    std::unique_ptr<RasterWorker> worker_;
    std::map<PictureKey, Entry> entries_;
    std::deque<RasterWorker::Result> arrived_;
    std::set<PictureKey> asked_;
    std::set<std::string> broken_;
    std::size_t bytes_ = 0;
    long long frame_ = 1;
};

}  // namespace platform
