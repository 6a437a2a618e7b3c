/*
 * Runs the fade as a chain in which each step sets the overlay's alpha and passes the next step to
 * the tween as its completion callback. The scene jump is not part of that chain but runs on its
 * own timer.
 */
#include "runtime/level/black_fade.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

void BlackFade::goto_fun(std::string label) {
    black_fun();
    // The fade to black takes 300 ms and the hold lasts until about 400 ms, so a jump at 301 ms
    // falls inside the hold.
    level_.timers().after(kSceneChangeDelay,
                          [this, label = std::move(label)] { level_.gotoAndStop(label); });
}

void BlackFade::setBlackAlpha(double alpha) {
    if (platform::DisplayObject* black = level_.instance("black_mc")) black->setAlpha(alpha);
}

void BlackFade::fadeBlackTo(double alpha, platform::Millis duration, void (BlackFade::*next)()) {
    platform::DisplayObject* black = level_.instance("black_mc");
    if (!black) {
        (this->*next)();
        return;
    }
    level_.tweens().to(black->self(), {duration,
                                       platform::Easing::QuadOut,
                                       {{platform::TweenProperty::Alpha, alpha}},
                                       {},
                                       [this, next] { (this->*next)(); }});
}

void BlackFade::black_fun() {
    level_.mouse_disable_fun();
    setBlackAlpha(0);
    fadeBlackTo(1, 300, &BlackFade::black_in_fun);
}

void BlackFade::black_in_fun() {
    setBlackAlpha(1);
    // Alpha goes from 1 to 1, so this tween serves purely as a 100 ms wait.
    fadeBlackTo(1, 100, &BlackFade::black_wait_fun);
}

void BlackFade::black_wait_fun() {
    setBlackAlpha(1);
    fadeBlackTo(0, 300, &BlackFade::black_out_fun);
}

void BlackFade::black_out_fun() {
    setBlackAlpha(0);
    level_.mouse_enable_fun();
}

}  // namespace runtime
