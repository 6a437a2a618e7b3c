/*
 * Moves numeric properties of display objects from their current value to a target value over
 * clock time. TweenScope hands a request to add, which takes the properties from older tweens and
 * records the starting values; update then computes progress, writes the values through apply and
 * fires completions. Dead tweens are only marked while an update runs and are erased when the
 * outermost one ends, so indexes stay valid when a completion kills or starts tweens.
 */
#include "platform/tween/tweener.h"

#include <algorithm>

namespace platform {

double readProperty(const DisplayObject& object, TweenProperty property) {
    switch (property) {
        case TweenProperty::X:
            return object.x();
        case TweenProperty::Y:
            return object.y();
        case TweenProperty::Width:
            return object.width();
        case TweenProperty::Height:
            return object.height();
        case TweenProperty::Alpha:
            return object.alpha();
        case TweenProperty::Rotation:
            return object.rotation();
        case TweenProperty::ScaleX:
            return object.scaleX();
        case TweenProperty::ScaleY:
            return object.scaleY();
    }
    return 0;
}

void writeProperty(DisplayObject& object, TweenProperty property, double value) {
    switch (property) {
        case TweenProperty::X:
            object.setX(value);
            break;
        case TweenProperty::Y:
            object.setY(value);
            break;
        case TweenProperty::Width:
            object.setWidth(value);
            break;
        case TweenProperty::Height:
            object.setHeight(value);
            break;
        case TweenProperty::Alpha:
            object.setAlpha(value);
            break;
        case TweenProperty::Rotation:
            object.setRotation(value);
            break;
        case TweenProperty::ScaleX:
            object.setScaleX(value);
            break;
        case TweenProperty::ScaleY:
            object.setScaleY(value);
            break;
    }
}

// Switches off the matching channel in each live tween of this object. A tween left with no active
// channel dies without its completion; one that loses x but still moves y runs on and completes.
void Tweener::takeOver(const DisplayObject& target, TweenProperty property) {
    for (Tween& tween : tweens_) {
        if (!tween.alive || tween.targetKey != &target) continue;
        for (Channel& channel : tween.channels)
            if (channel.property == property) channel.active = false;
        tween.alive = std::any_of(tween.channels.begin(), tween.channels.end(),
                                  [](const Channel& c) { return c.active; });
    }
}

void Tweener::add(std::uint64_t scope, const DisplayPtr& target, TweenRequest request) {
    if (!target) return;
    // The weak pointer does not keep the object alive; the raw pointer serves only to compare
    // identity.
    Tween tween{scope, target, target.get(), clock_.now(), std::move(request), {}, true};
    for (const TweenTarget& to : tween.request.to) {
        takeOver(*target, to.property);
        // The start value is read now, so an interrupted move goes on from where the object
        // stands.
        tween.channels.push_back({to.property, readProperty(*target, to.property), to.value, true});
    }
    tweens_.push_back(std::move(tween));
}

void Tweener::apply(Tween& tween, double progress) const {
    const DisplayPtr target = tween.target.lock();
    if (!target) return;
    const auto& control = tween.request.control;
    for (const Channel& channel : tween.channels) {
        if (!channel.active) continue;
        double value = channel.from + (channel.to - channel.from) * progress;
        const bool onPath =
            channel.property == TweenProperty::X || channel.property == TweenProperty::Y;
        if (control && onPath) {
            const double c = channel.property == TweenProperty::X ? control->x : control->y;
            const double rest = 1 - progress;
            // With start 0, control 100 and end 100, progress 0.5 gives 0 + 50 + 25 = 75, where a
            // straight move gives 50.
            value = rest * rest * channel.from + 2 * rest * progress * c +
                    progress * progress * channel.to;
        }
        writeProperty(*target, channel.property, value);
    }
}

void Tweener::update() {
    // A depth count, not a flag, so an update called from a completion does not erase entries
    // under the outer loop.
    ++updating_;
    // Index loop: completions may start new tweens, which are appended and wait their turn.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i].alive) continue;
        if (tweens_[i].target.expired()) {
            tweens_[i].alive = false;
            continue;
        }
        const Millis elapsed = clock_.now() - tweens_[i].start;
        // A duration of 0 counts as 1 ms, which avoids dividing by zero; such a tween ends at the
        // first update at least 1 ms after its start.
        const Millis duration = std::max<Millis>(1, tweens_[i].request.duration);
        const double t =
            std::min(1.0, static_cast<double>(elapsed) / static_cast<double>(duration));
        apply(tweens_[i], ease(tweens_[i].request.easing, t));
        if (t < 1) continue;
        // Marked dead before the completion runs, so inside it this tween no longer counts as
        // running.
        tweens_[i].alive = false;
        if (tweens_[i].request.onComplete) {
            // Moved to a local, because a tween started by the completion can reallocate the list.
            const std::function<void()> done = std::move(tweens_[i].request.onComplete);
            done();
        }
    }
    --updating_;
    if (updating_ == 0) std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
}

void Tweener::killTweensOf(const DisplayObject& object) {
    for (Tween& tween : tweens_)
        if (tween.targetKey == &object) tween.alive = false;
    if (updating_ == 0) std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
}

bool Tweener::isTweening(const DisplayObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.alive && t.targetKey == &object; });
}

// A tween whose target is gone is still counted until an update notices it.
std::size_t Tweener::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.alive; }));
}

void Tweener::cancelScope(std::uint64_t scope) {
    for (Tween& tween : tweens_)
        if (tween.scope == scope) tween.alive = false;
    if (updating_ == 0) std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
}

}  // namespace platform
