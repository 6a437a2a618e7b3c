/*
 * Builds the level's helpers and passes each operation on to the one that owns it, so clips,
 * scenes and helpers need to know only the timeline. The helpers hold a reference back to it and
 * reach one another, the state store, the timers and the tweens through it. Creation and teardown
 * follow a fixed order, because some helpers also keep references to others and the flow has
 * handlers on a stage that outlives the level.
 */
#include "runtime/level/scene_timeline.h"

#include <cstdint>
#include <utility>

#include "platform/display/stage.h"
#include "runtime/level/black_fade.h"
#include "runtime/level/drop_rules.h"
#include "runtime/level/item_press.h"
#include "runtime/level/level_clock.h"
#include "runtime/level/level_flow.h"
#include "runtime/level/options_panel.h"
#include "runtime/level/pause_and_mute.h"
#include "runtime/level/pickup.h"
#include "runtime/level/room_navigation.h"
#include "runtime/level/stage_pointer.h"
#include "runtime/level/walkthrough_panel.h"

namespace runtime {

// Members are initialised in the order the header declares them, not the order written here.
// `rules_` and `bar_` must stay declared before the helpers that take references to them. Each
// helper gets `*this` while the level is still being built, so its constructor must not use
// members that come later.
SceneTimeline::SceneTimeline(const LevelContext& context, LevelSettings settings)
    : Clip("root", settings.totalFrames),
      context_(context),
      traits_(traitsOf(settings.variant)),
      levelEndDelay_(settings.levelEndDelay),
      timers_(context.scheduler),
      tweens_(context.tweener),
      rules_(std::move(settings.rules)),
      fade_(std::make_unique<BlackFade>(*this)),
      clock_(std::make_unique<LevelClock>(*this)),
      pauseAndMute_(std::make_unique<PauseAndMute>(*this)),
      bar_(std::make_unique<InventoryBar>(*this, settings.bar)),
      pickup_(std::make_unique<Pickup>(*this, *bar_, std::move(settings.shadows))),
      pointer_(std::make_unique<StagePointer>(*this)),
      press_(std::make_unique<ItemPress>(*this, *bar_, rules_)),
      drops_(std::make_unique<DropRules>(*this, *bar_, rules_.dropRules)),
      options_(std::make_unique<OptionsPanel>(*this)),
      walkthrough_(std::make_unique<WalkthroughPanel>(*this, std::move(settings.walkthrough))),
      navigation_(std::make_unique<NoNavigation>()),
      flow_(std::make_unique<LevelFlow>(*this)) {
    // The bar needs the press helper and the press helper needs the bar; setting the handler once
    // both exist breaks the circle.
    bar_->setItemPressHandler([this](platform::DisplayObject& item, const platform::Event& press) {
        press_->press_fun(item, press);
    });
}

// The flow goes first: it takes the level's handlers off the stage.
SceneTimeline::~SceneTimeline() {
    // Done in the body so that the flow's destructor still finds the other members alive.
    flow_.reset();
}

// Handlers end before the timers and tweens are cancelled: in the other order, one still in place
// could start new work after the cancel.
void SceneTimeline::shutDown() {
    flow_->shutDown();
    walkthrough_->stopListening();
    timers_.cancelAll();
    tweens_.cancelAll();
}

// The previous navigation is destroyed here, so a reference taken earlier from `navigation()` must
// not be kept.
void SceneTimeline::setNavigation(std::unique_ptr<RoomNavigation> navigation) {
    navigation_ = std::move(navigation);
}

// The object's address makes the key: handler `eve_fun` of a level at address 4096 gives
// `eve_fun@4096`. Adding and removing a handler must both build the key on the same level, and a
// later level may reuse the address once this one is gone.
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

// For work that must not reach into the next play; a timer on `timers()` lives on until unload.
platform::TimerHandle SceneTimeline::afterInPlay(platform::Millis delay,
                                                 std::function<void()> callback) {
    return flow_->afterInPlay(delay, std::move(callback));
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

// Without a stage the pointer's zone stays as it was, but the bar still takes its scroll step.
void SceneTimeline::eve_fun() {
    if (gameEnd()) return;
    if (const platform::Stage* root = stage())
        pointer_->updateZone(root->pointer(), drag_.draged());
    bar_->scrollStep();
}

platform::Clip* SceneTimeline::clipInstance(std::string_view path) const {
    platform::DisplayObject* object = instance(path);
    return object ? object->asClip() : nullptr;
}

// The two switches must change together, since `inputOn` reads only the first of them.
void SceneTimeline::mouse_disable_fun() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SceneTimeline::mouse_enable_fun() {
    setMouseEnabled(true);
    setMouseChildren(true);
}

void SceneTimeline::goto_fun(std::string label) {
    fade_->goto_fun(std::move(label));
}

void SceneTimeline::timer_fun() {
    clock_->timer_fun();
}

void SceneTimeline::pause_fun() {
    pauseAndMute_->pause_fun();
}

void SceneTimeline::mute_fun() {
    pauseAndMute_->mute_fun();
}

// The destructor empties `flow_` while the rest of the level still exists; a call made after that
// gets false.
bool SceneTimeline::gameEnd() const {
    return flow_ && flow_->gameEnd();
}

void SceneTimeline::playSound(std::string_view name) {
    // This stops only new sounds; those already playing are ended by `mute_fun` through
    // `stopAllSounds`.
    if (pauseAndMute_->muted()) return;
    context_.sound.play(name);
}

void SceneTimeline::stopAllSounds() {
    context_.sound.stopAll();
}

// Y 0 is the panel's place in view. `pause_fun` and the panel's own buttons send it back to -500.
void SceneTimeline::goto_walk_fun() {
    platform::DisplayObject* panel = instance("walkBg");
    if (!panel) return;
    tweens_.to(panel->self(),
               {1000, platform::Easing::BounceOut, {{platform::TweenProperty::Y, 0}}, {}, {}});
}

}  // namespace runtime
