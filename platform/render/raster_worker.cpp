/*
 * Runs one thread that takes picture jobs from two queues and leaves the finished surfaces for the
 * caller to collect. The queues, results and flags are shared under one mutex, and each change
 * that could let the thread go on is followed by a notify.
 */
#include "platform/render/raster_worker.h"

#include <algorithm>

#include "platform/render/svg_raster.h"

namespace platform {

// The thread may run at once, so thread_ has to stay the last member declared: the others are then
// ready before it starts.
RasterWorker::RasterWorker(std::size_t heldBytesLimit)
    : heldBytesLimit_(heldBytesLimit), thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a picture in progress; queued ones are never begun.
    thread_.join();
}

void RasterWorker::start() {
    {
        const std::lock_guard lock(mutex_);
        if (started_) return;
        started_ = true;
    }
    wake_.notify_all();
}

void RasterWorker::wantNow(const PictureKey& key) {
    {
        const std::lock_guard lock(mutex_);
        if (std::find(now_.begin(), now_.end(), key) != now_.end()) return;
        std::erase(ahead_, key);
        now_.push_back(key);
    }
    wake_.notify_all();
}

void RasterWorker::wantAhead(std::vector<PictureKey> keys) {
    {
        const std::lock_guard lock(mutex_);
        ahead_.assign(keys.begin(), keys.end());
    }
    wake_.notify_all();
}

std::vector<RasterWorker::Result> RasterWorker::takeResults() {
    std::vector<Result> taken;
    {
        const std::lock_guard lock(mutex_);
        taken.swap(results_);
        heldBytes_ = 0;
    }
    wake_.notify_all();
    return taken;
}

bool RasterWorker::hasResults() const {
    const std::lock_guard lock(mutex_);
    return !results_.empty();
}

bool RasterWorker::nextJob(std::unique_lock<std::mutex>& lock, PictureKey& job) {
    wake_.wait(lock, [this] {
        if (stopping_) return true;
        if (!started_) return false;
        // Urgent jobs ignore the limit. Work ahead needs only to be below it when it begins, so
        // the held bytes can pass it by one picture.
        return !now_.empty() || (!ahead_.empty() && heldBytes_ < heldBytesLimit_);
    });
    if (stopping_) return false;
    std::deque<PictureKey>& queue = now_.empty() ? ahead_ : now_;
    job = std::move(queue.front());
    queue.pop_front();
    return true;
}

void RasterWorker::run() {
    std::unique_lock lock(mutex_);
    PictureKey job;
    while (nextJob(lock, job)) {
        // Rasterising is slow, so the lock is let go and callers can queue and collect meanwhile.
        lock.unlock();
        Result result{job, nullptr, {}};
        result.surface = rasteriseSvg(job.path, job.size, result.error);
        lock.lock();
        heldBytes_ += job.bytes();
        results_.push_back(std::move(result));
    }
}

}  // namespace platform
