/*
 * Nesting builders for a TweenSpec, each setting its own fields on a copy. tween() differs from
 * the one in tween_requests.h only in its return type, so one source file cannot include both
 * headers.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/tweener.h"

namespace platform::testing {

inline TweenSpec tween(Millis duration, std::vector<TweenTarget> to) {
    TweenSpec spec;
    spec.duration = duration;
    spec.to = std::move(to);
    return spec;
}

inline TweenSpec eased(Easing easing, TweenSpec spec) {
    spec.easing = easing;
    return spec;
}

inline TweenSpec curved(Point control, TweenSpec spec) {
    spec.control = control;
    return spec;
}

inline TweenSpec thenRun(std::function<void()> done, TweenSpec spec) {
    spec.onComplete = std::move(done);
    return spec;
}

}  // namespace platform::testing
