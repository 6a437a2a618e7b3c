#include "runtime/level/scene_timeline.h"

#include <cstdint>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "runtime/level/drop_rules.h"
#include "runtime/level/item_press.h"
#include "runtime/level/level_flow.h"
#include "runtime/level/options_panel.h"
#include "runtime/level/pickup.h"
#include "runtime/level/room_navigation.h"
#include "runtime/level/stage_pointer.h"
#include "runtime/level/walkthrough_panel.h"
#include "runtime/state/score.h"

namespace runtime {

using platform::TweenProperty;

SceneTimeline::SceneTimeline(const LevelContext& context, const LevelSettings& settings)
    : Clip("root", settings.totalFrames),
      context_(context),
      variant_(settings.variant),
      levelEndDelay_(settings.levelEndDelay),
      timers_(context.scheduler),
      tweens_(context.tweener),
      rules_(settings.rules),
      bar_(std::make_unique<InventoryBar>(*this, settings.bar)),
      pickup_(std::make_unique<Pickup>(*this, *bar_, settings.shadows)),
      pointer_(std::make_unique<StagePointer>(*this)),
      press_(std::make_unique<ItemPress>(*this, *bar_, rules_)),
      drops_(std::make_unique<DropRules>(*this, *bar_, rules_.dropRules)),
      options_(std::make_unique<OptionsPanel>(*this)),
      walkthrough_(std::make_unique<WalkthroughPanel>(*this, settings.walkthrough)),
      navigation_(std::make_unique<NoNavigation>()),
      flow_(std::make_unique<LevelFlow>(*this)) {
    bar_->setItemPressHandler([this](platform::DisplayObject& item, const platform::Event& press) {
        press_->press_fun(item, press);
    });
}

// The flow goes first: it takes the level's handlers off the stage.
SceneTimeline::~SceneTimeline() {
    flow_.reset();
}

void SceneTimeline::shutDown() {
    flow_->shutDown();
    walkthrough_->stopListening();
    timers_.cancelAll();
    tweens_.cancelAll();
}

void SceneTimeline::setNavigation(std::unique_ptr<RoomNavigation> navigation) {
    navigation_ = std::move(navigation);
}

std::string SceneTimeline::stageKey(std::string_view handler) const {
    return std::string(handler) + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void SceneTimeline::add_list_fun(platform::DisplayObject& item) {
    pickup_->add_list_fun(item);
}

void SceneTimeline::doors_open_fun(platform::DisplayObject& tap, platform::Clip& door,
                                   const std::string& name, const std::string& restLabel) {
    pickup_->doors_open_fun(tap, door, name, restLabel);
}

void SceneTimeline::inv_fun(platform::DisplayObject& item) {
    bar_->inv_fun(item);
}

void SceneTimeline::remove_inv_item(std::string_view name) {
    bar_->remove_inv_item(name);
}

void SceneTimeline::gover_fun() {
    flow_->gover_fun();
}

void SceneTimeline::scheduleLevelEnd() {
    flow_->scheduleLevelEnd(levelEndDelay_);
}

platform::TimerHandle SceneTimeline::afterInPlay(platform::Millis delay,
                                                 std::function<void()> callback) {
    return flow_->afterInPlay(delay, std::move(callback));
}

void SceneTimeline::cancelInPlay(platform::TimerHandle timer) {
    flow_->cancelInPlay(timer);
}

void SceneTimeline::setBackButtonVisible(bool visible) {
    if (platform::DisplayObject* back = instance("back_btn")) back->setVisible(visible);
}

void SceneTimeline::bgs_alp_fun(int room) {
    navigation_->bgs_alp_fun(room);
}

void SceneTimeline::bgs_vis_fun() {
    navigation_->bgs_vis_fun();
}

void SceneTimeline::unlockRoomTab(int tab) {
    navigation_->unlockTab(tab);
}

void SceneTimeline::reles_fun(const platform::Event*) {
    drops_->reles_fun();
}

void SceneTimeline::leave_fun() {
    drops_->leave_fun();
}

void SceneTimeline::eve_fun() {
    if (gameEnd) return;
    if (const platform::Stage* root = stage()) pointer_->updateZone(root->pointer(), draged);
    bar_->scrollStep();
}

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
    tweens_.to(
        black->self(),
        {duration, platform::Easing::QuadOut, {{TweenProperty::Alpha, alpha}}, {}, [this, next] {
             (this->*next)();
         }});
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
            tweens_.to(panel->self(),
                       {500, platform::Easing::QuadOut, {{TweenProperty::Y, -500}}, {}, {}});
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

void SceneTimeline::stopAllSounds() {
    context_.sound.stopAll();
}

void SceneTimeline::goto_walk_fun() {
    platform::DisplayObject* panel = instance("walkBg");
    if (!panel) return;
    tweens_.to(panel->self(), {1000, platform::Easing::BounceOut, {{TweenProperty::Y, 0}}, {}, {}});
}

}  // namespace runtime
