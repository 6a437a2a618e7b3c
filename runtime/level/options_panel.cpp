/*
 * Wires the buttons of the options panel and moves it with the level's tweens. Both buttons end in
 * the same slide up; the text button also starts a second tween that brings `walk` in, so one
 * panel leaves while the other arrives.
 */
#include "runtime/level/options_panel.h"

#include "runtime/level/scene_timeline.h"
#include "runtime/level/walkthrough_panel.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

// The listeners capture this object, so it must outlive them. A button the panel lacks is passed
// over.
void OptionsPanel::wire(platform::Clip& panel) {
    panel.stop();
    if (DisplayObject* close = panel.childByName("closeBtn"))
        close->addListener(EventType::Click, "closeFunc",
                           [this](const platform::Event&) { closeFunc(); });
    if (DisplayObject* text = panel.childByName("textBtn"))
        text->addListener(EventType::Click, "textFunc",
                          [this](const platform::Event&) { textFunc(); });
}

void OptionsPanel::slideOut() {
    if (DisplayObject* panel = level_.instance("walkBg"))
        level_.tweens().to(
            panel->self(),
            {500, platform::Easing::QuadOut, {{platform::TweenProperty::Y, kOutOfView}}, {}, {}});
}

void OptionsPanel::closeFunc() {
    slideOut();
}

// Both tweens start in this call: the options panel is gone after 500 ms, halfway through the 1000
// ms of the walkthrough's bounce.
void OptionsPanel::textFunc() {
    slideOut();
    if (DisplayObject* walk = level_.instance("walk"))
        level_.tweens().to(walk->self(), {1000,
                                          platform::Easing::BounceOut,
                                          {{platform::TweenProperty::X, WalkthroughPanel::kInView}},
                                          {},
                                          {}});
}

}  // namespace runtime
