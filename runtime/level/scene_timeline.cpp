#include "runtime/level/scene_timeline.h"

#include "platform/display/text_field.h"
#include "runtime/state/score.h"

namespace runtime {

using platform::TweenProperty;

SceneTimeline::SceneTimeline(LevelContext& context, Variant variant, int totalFrames)
    : Clip("root", totalFrames),
      context_(context),
      variant_(variant),
      timers_(context.scheduler),
      tweens_(context.tweener) {}

SceneTimeline::~SceneTimeline() = default;

platform::Clip* SceneTimeline::clipInstance(std::string_view path) const {
    platform::DisplayObject* object = instance(path);
    return object ? object->asClip() : nullptr;
}

void SceneTimeline::mouse_disable_fun() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SceneTimeline::mouse_enable_fun() {
    setMouseEnabled(true);
    setMouseChildren(true);
}

void SceneTimeline::goto_fun(std::string label) {
    black_fun();
    timers_.after(301, [this, label = std::move(label)] { gotoAndStop(label); });
}

void SceneTimeline::fadeBlackTo(double alpha, platform::Millis duration,
                                void (SceneTimeline::*next)()) {
    platform::DisplayObject* black = instance("black_mc");
    if (!black) {
        (this->*next)();
        return;
    }
    tweens_.to(black->self(), {duration, platform::Easing::QuadOut, {{TweenProperty::Alpha, alpha}},
                               {}, [this, next] { (this->*next)(); }});
}

void SceneTimeline::black_fun() {
    mouse_disable_fun();
    if (platform::DisplayObject* black = instance("black_mc")) black->setAlpha(0);
    fadeBlackTo(1, 300, &SceneTimeline::black_in_fun);
}

void SceneTimeline::black_in_fun() {
    if (platform::DisplayObject* black = instance("black_mc")) black->setAlpha(1);
    fadeBlackTo(1, 100, &SceneTimeline::black_wait_fun);
}

void SceneTimeline::black_wait_fun() {
    if (platform::DisplayObject* black = instance("black_mc")) black->setAlpha(1);
    fadeBlackTo(0, 300, &SceneTimeline::black_out_fun);
}

void SceneTimeline::black_out_fun() {
    if (platform::DisplayObject* black = instance("black_mc")) black->setAlpha(0);
    mouse_enable_fun();
}

void SceneTimeline::timer_fun() {
    if (var_.flag("Pause")) return;
    if (variant_ == Variant::ArrowList && gameEnd) return;
    ++timeCount;
    const std::string text = clockText(timeCount);
    const auto colon = text.find(':');
    min = text.substr(0, colon);
    sec = text.substr(colon + 1);
    if (platform::DisplayObject* clock = instance("time_txt"))
        if (platform::TextField* field = clock->asTextField()) field->setText(text);
}

void SceneTimeline::showMuteIcon(int frame) {
    if (platform::Clip* mute = clipInstance("walkBg.mute")) mute->gotoAndStop(frame);
}

void SceneTimeline::pause_fun() {
    platform::DisplayObject* overlay = instance("pauseMc");
    if (!var_.flag("Pause")) {
        var_.setFlag("Pause", true);
        if (platform::DisplayObject* panel = instance("walkBg"))
            tweens_.to(panel->self(), {500, platform::Easing::QuadOut, {{TweenProperty::Y, -500}}, {}, {}});
        if (overlay) overlay->setVisible(true);
        showMuteIcon(2);
        stopAllSounds();
        return;
    }
    var_.setFlag("Pause", false);
    if (overlay) overlay->setVisible(false);
    if (soundStatus == 1) showMuteIcon(1);
}

void SceneTimeline::mute_fun() {
    if (soundStatus == 1) {
        soundStatus = 0;
        stopAllSounds();
        showMuteIcon(2);
        return;
    }
    soundStatus = 1;
    showMuteIcon(1);
}

void SceneTimeline::playSound(std::string_view name) {
    if (soundStatus == 0) return;
    context_.sound.play(name);
}

void SceneTimeline::stopAllSounds() { context_.sound.stopAll(); }

void SceneTimeline::goto_walk_fun() {
    platform::DisplayObject* panel = instance("walkBg");
    if (!panel) return;
    tweens_.to(panel->self(), {1000, platform::Easing::BounceOut, {{TweenProperty::Y, 0}}, {}, {}});
}

}  // namespace runtime
