/*
 * Builders that nest into one expression: the innermost tween() sets duration and targets, and
 * each wrapper takes the request by value, sets one field and returns it. Fields that no wrapper
 * touches keep the defaults of TweenRequest.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/tweener.h"

namespace platform::testing {

inline TweenRequest tween(Millis duration, std::vector<TweenTarget> to) {
    TweenRequest request;
    request.duration = duration;
    request.to = std::move(to);
    return request;
}

inline TweenRequest eased(Easing easing, TweenRequest request) {
    request.easing = easing;
    return request;
}

inline TweenRequest curved(Point control, TweenRequest request) {
    request.control = control;
    return request;
}

inline TweenRequest thenRun(std::function<void()> done, TweenRequest request) {
    request.onComplete = std::move(done);
    return request;
}

}  // namespace platform::testing
