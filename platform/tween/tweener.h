#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/easing.h"

namespace platform {

enum class TweenProperty { X, Y, Width, Height, Alpha, Rotation, ScaleX, ScaleY };

struct TweenTarget {
    TweenProperty property;
    double value;
};

struct TweenRequest {
    Millis duration = 500;
    Easing easing = Easing::QuadOut;
    std::vector<TweenTarget> to;
    // With a control point, x and y follow the quadratic Bezier from the start through the
    // control point to their end values; the other properties change on the same progress.
    std::optional<Point> control;
    std::function<void()> onComplete;
};

class TweenScope;

// Time-based tweens, advanced at frame ticks. A new tween of a property of an object takes
// that property over from any running tween, starting from its current value.
class Tweener {
public:
    explicit Tweener(const Scheduler& clock) : clock_(clock) {}

    // Advances every tween to the clock's time and fires completions of those that ended.
    void update();
    void killTweensOf(const DisplayObject& object);
    bool isTweening(const DisplayObject& object) const;
    std::size_t runningCount() const;

private:
    friend class TweenScope;

    struct Channel {
        TweenProperty property;
        double from;
        double to;
        bool active;
    };
    struct Tween {
        std::uint64_t scope;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* targetKey;
        Millis start;
        TweenRequest request;
        std::vector<Channel> channels;
        bool alive;
    };

    void add(std::uint64_t scope, const DisplayPtr& target, TweenRequest request);
    void cancelScope(std::uint64_t scope);
    void takeOver(const DisplayObject& target, TweenProperty property);
    void apply(Tween& tween, double progress) const;
    std::uint64_t newScopeId() { return ++lastScope_; }

    const Scheduler& clock_;
    std::vector<Tween> tweens_;
    std::uint64_t lastScope_ = 0;
    int updating_ = 0;
};

// An owner of tweens; its tweens stop (without completion) when it ends.
class TweenScope {
public:
    explicit TweenScope(Tweener& tweener) : tweener_(tweener), id_(tweener.newScopeId()) {}
    ~TweenScope() { cancelAll(); }
    TweenScope(const TweenScope&) = delete;
    TweenScope& operator=(const TweenScope&) = delete;

    void to(const DisplayPtr& target, TweenRequest request) {
        tweener_.add(id_, target, std::move(request));
    }
    void cancelAll() { tweener_.cancelScope(id_); }
    Tweener& tweener() const { return tweener_; }

private:
    Tweener& tweener_;
    std::uint64_t id_;
};

double readProperty(const DisplayObject& object, TweenProperty property);
void writeProperty(DisplayObject& object, TweenProperty property, double value);

}  // namespace platform
