/*
 * Runs timers kept in an unsorted list on a clock that moves only when runUntil is called. Each
 * round looks up the earliest timer afresh, because a callback may add or cancel timers. Scopes
 * tag their timers with an id, so that one owner's timers can be dropped together.
 */
#include "platform/timing/scheduler.h"

#include <algorithm>

namespace platform {

std::size_t Scheduler::earliest() const {
    // The list size stands for "no timer", the result for an empty list.
    std::size_t best = timers_.size();
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (best == timers_.size() || t.due < timers_[best].due ||
            (t.due == timers_[best].due && t.order < timers_[best].order))
            best = i;
    }
    return best;
}

std::optional<Millis> Scheduler::nextDue() const {
    const std::size_t i = earliest();
    if (i == timers_.size()) return std::nullopt;
    return timers_[i].due;
}

void Scheduler::runUntil(Millis time) {
    // The clock jumps first, so callbacks count delays from the new time: in runUntil(100), a
    // timer due at 30 that asks for 10 ms more gets 110 and waits.
    now_ = std::max(now_, time);
    while (true) {
        const std::size_t i = earliest();
        if (i == timers_.size() || timers_[i].due > now_) return;
        // Copied out, since the entry may be erased below or moved when the callback adds timers.
        Callback callback = timers_[i].callback;
        if (timers_[i].interval > 0) {
            // Behind or on time, the next run is one interval from now: no burst after a stall.
            timers_[i].due = now_ + timers_[i].interval;
            timers_[i].order = ++lastOrder_;
        } else {
            timers_.erase(timers_.begin() + static_cast<long>(i));
        }
        callback();
    }
}

bool Scheduler::isPending(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.id == handle.id; });
}

TimerHandle Scheduler::add(std::uint64_t scope, Millis delay, Millis interval, Callback callback) {
    const std::uint64_t id = ++lastId_;
    timers_.push_back({id, scope, now_ + std::max<Millis>(0, delay), interval, ++lastOrder_,
                       std::move(callback)});
    return TimerHandle{id};
}

bool Scheduler::cancel(TimerHandle handle) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.id == handle.id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void Scheduler::cancelScope(std::uint64_t scope) {
    std::erase_if(timers_, [&](const Timer& t) { return t.scope == scope; });
}

TimerHandle TimerScope::after(Millis delay, std::function<void()> callback) {
    return scheduler_.add(id_, delay, 0, std::move(callback));
}

TimerHandle TimerScope::every(Millis interval, std::function<void()> callback) {
    // The repeat is at least 1 ms, as 0 would mark a one-shot; the first run of every(0) is due at
    // once.
    return scheduler_.add(id_, interval, std::max<Millis>(1, interval), std::move(callback));
}

}  // namespace platform
