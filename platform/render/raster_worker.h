#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/picture_key.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// Rasterises SVG pictures on a thread of its own, so the frame that wants a picture never
// waits for it. It makes surfaces only; textures are made from them on the drawing thread.
// Pictures wanted now go before pictures asked for ahead of need.
class RasterWorker {
public:
    struct Result {
        PictureKey key;
        SdlPtr<SDL_Surface> surface;  // null when the picture cannot be drawn
        std::string error;
    };

    // Pictures made ahead of need wait while this many bytes of results are not yet taken.
    // Nothing is drawn before start(): the work asked for waits.
    explicit RasterWorker(std::size_t heldBytesLimit);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void wantNow(const PictureKey& key);
    // Replaces what was asked for ahead of need and not yet begun.
    void wantAhead(std::vector<PictureKey> keys);
    void start();
    std::vector<Result> takeResults();
    bool hasResults() const;

private:
    void run();
    bool nextJob(std::unique_lock<std::mutex>& lock, PictureKey& job);

    const std::size_t heldBytesLimit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PictureKey> now_;
    std::deque<PictureKey> ahead_;
    std::vector<Result> results_;
    std::size_t heldBytes_ = 0;
    bool started_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
