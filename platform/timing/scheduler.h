#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

using Millis = std::int64_t;

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

class TimerScope;

// Timers on a virtual millisecond clock. Due time, then scheduling order, decides who runs
// first. A repeating timer that falls behind fires once and is rescheduled from now.
class Scheduler {
public:
    Millis now() const { return now_; }
    std::optional<Millis> nextDue() const;
    // Moves the clock to `time` (never backwards) and runs every timer due by then, one
    // after another, including timers those callbacks schedule for no later than `time`.
    void runUntil(Millis time);
    bool isPending(TimerHandle handle) const;
    std::size_t pendingCount() const { return timers_.size(); }

private:
    friend class TimerScope;
    using Callback = std::function<void()>;

    struct Timer {
        std::uint64_t id;
        std::uint64_t scope;
        Millis due;
        Millis interval;  // 0 for one-shot
        std::uint64_t order;
        Callback callback;
    };

    TimerHandle add(std::uint64_t scope, Millis delay, Millis interval, Callback callback);
    bool cancel(TimerHandle handle);
    void cancelScope(std::uint64_t scope);
    std::uint64_t newScopeId() { return ++lastScope_; }
    std::size_t earliest() const;

    Millis now_ = 0;
    std::uint64_t lastId_ = 0;
    std::uint64_t lastOrder_ = 0;
    std::uint64_t lastScope_ = 0;
    std::vector<Timer> timers_;
};

// An owner of timers (a level, a clip visit, the shell). Everything it scheduled dies with it.
class TimerScope {
public:
    explicit TimerScope(Scheduler& scheduler)
        : scheduler_(scheduler), id_(scheduler.newScopeId()) {}
    ~TimerScope() { cancelAll(); }
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

    TimerHandle after(Millis delay, std::function<void()> callback);
    TimerHandle every(Millis interval, std::function<void()> callback);
    // Cancelling a timer that already ran or was cancelled does nothing.
    bool cancel(TimerHandle handle) { return scheduler_.cancel(handle); }
    void cancelAll() { scheduler_.cancelScope(id_); }
    Scheduler& scheduler() const { return scheduler_; }

private:
    Scheduler& scheduler_;
    std::uint64_t id_;
};

}  // namespace platform
