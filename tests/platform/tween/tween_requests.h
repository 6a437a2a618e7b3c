#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/tweener.h"

namespace platform::testing {

inline TweenSpec tween(Millis duration, std::vector<TweenTarget> to) {
    TweenSpec request;
    request.duration = duration;
    request.to = std::move(to);
    return request;
}

inline TweenSpec eased(Easing easing, TweenSpec request) {
    request.easing = easing;
    return request;
}

inline TweenSpec curved(Point control, TweenSpec request) {
    request.control = control;
    return request;
}

inline TweenSpec thenRun(std::function<void()> done, TweenSpec request) {
    request.onComplete = std::move(done);
    return request;
}

}  // namespace platform::testing
