#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "runtime/kinds/level_operations.h"
#include "runtime/level/drag_state.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/item_rule_tables.h"
#include "runtime/level/level_context.h"
#include "runtime/level/window_flags.h"
#include "runtime/package/item_rules.h"
#include "runtime/package/variant.h"
#include "runtime/state/state_store.h"

namespace runtime {

class LevelFlow;
struct LevelPackage;
class RoomNavigation;
class Pickup;
class StagePointer;
class ItemPress;
class OptionsPanel;
class WalkthroughPanel;
class DropRules;
class BlackFade;
class LevelClock;
class PauseAndMute;

// How one level sets up its runtime.
struct LevelSettings {
    Variant variant = Variant::Arrow;
    int totalFrames = 1;
    BarGeometry bar;
    platform::Millis levelEndDelay = 1000;
    std::vector<Shadow> shadows;
    ItemRuleTables rules;
    std::string walkthrough;
};

// The level's scene timeline: its scenes are frames, and the runtime's operations live on
// it. One per loaded level; it owns the level's state store, timers and tweens, so
// everything of a level ends with it. Each piece of the runtime's state has one owner with
// its own interface: the drag state, the window flags, the clock, pause and mute, the black
// fade, and the flow of the play with its `gameEnd`.
class SceneTimeline : public platform::Clip, public LevelOperations {
public:
    SceneTimeline(const LevelContext& context, LevelSettings settings);
    ~SceneTimeline() override;

    // What the level's variant makes of the runtime's operations.
    const VariantTraits& traits() const { return traits_; }
    StateStore& Var() override { return var_; }
    const StateStore& Var() const { return var_; }
    const LevelContext& context() const { return context_; }
    // The package the level was built from; its elements back the scenes' placements.
    void keepPackage(std::shared_ptr<const LevelPackage> package) { package_ = std::move(package); }
    platform::TimerScope& timers() { return timers_; }
    platform::TweenScope& tweens() { return tweens_; }
    // Unload: every timer, tween and stage handler of the level ends; nothing of it runs again.
    void shutDown();
    // An interface instance or scene object on the timeline, by instance name or dotted path.
    platform::DisplayObject* instance(std::string_view path) const { return findByPath(path); }
    platform::Clip* clipInstance(std::string_view path) const;

    // The scene changes to `label` behind the black fade.
    void goto_fun(std::string label);
    // The input gate: one switch for the whole level; the last call wins.
    void mouse_disable_fun() override;
    void mouse_enable_fun() override;
    bool inputOn() const { return mouseEnabled(); }

    void timer_fun();
    void pause_fun();
    void mute_fun();
    // The level has ended in this play: its presses, hovers and drops do nothing.
    bool gameEnd() const;
    // Plays a library sound once; nothing while the level is muted.
    void playSound(std::string_view name) override;
    void goto_walk_fun();
    // Stops every sound of the app, as the level does on mute, pause and level end.
    void stopAllSounds() override;

    // Operations the level's clips and scenes call.
    platform::Scheduler& scheduler() override { return context_.scheduler; }
    platform::Tweener& tweener() override { return context_.tweener; }
    platform::TimerHandle afterInPlay(platform::Millis delay,
                                      std::function<void()> callback) override;
    void add_list_fun(platform::DisplayObject& item) override;
    void doors_open_fun(platform::DisplayObject& tap, platform::Clip& door, const std::string& name,
                        const std::string& restLabel) override;
    void inv_fun(platform::DisplayObject& item) override;
    void remove_inv_item(std::string_view name) override;
    void gover_fun();
    void goverFunc() { gover_fun(); }
    void mouseDisabledFunc() { mouse_disable_fun(); }
    void mouseEnabledFunc() { mouse_enable_fun(); }
    // The exit clip's end frame: the level end after the end trigger's delay.
    void scheduleLevelEnd() override;
    void gotoScene(std::string_view label) override { gotoAndStop(label); }
    std::string currentSceneLabel() const override { return currentLabel(); }
    void setBackButtonVisible(bool visible) override;
    void bgs_alp_fun(int room) override;
    void bgs_vis_fun() override;
    // Tab-bar variants: a room lock's end frame opens its tab (`blockArr`, `blockBgs`).
    void unlockRoomTab(int tab) override;

    // The stage handlers that Main adds. The release event is not read: the cancel of a
    // close-up trigger ends its press with none.
    void reles_fun(const platform::Event* event);
    void leave_fun();
    void eve_fun();

    InventoryBar& bar() { return *bar_; }
    StagePointer& pointer() { return *pointer_; }
    RoomNavigation& navigation() { return *navigation_; }
    ItemPress& itemPress() { return *press_; }
    OptionsPanel& options() { return *options_; }
    WalkthroughPanel& walkthrough() { return *walkthrough_; }
    LevelFlow& flow() { return *flow_; }
    LevelClock& clock() { return *clock_; }
    const LevelClock& clock() const { return *clock_; }
    PauseAndMute& pauseAndMute() { return *pauseAndMute_; }
    const PauseAndMute& pauseAndMute() const { return *pauseAndMute_; }
    DragState& drag() { return drag_; }
    const DragState& drag() const { return drag_; }
    WindowFlags& windows() { return windows_; }
    const WindowFlags& windows() const { return windows_; }
    void setNavigation(std::unique_ptr<RoomNavigation> navigation);
    // Keys of this level's handlers on the shared stage, distinct from any other level's.
    std::string stageKey(std::string_view handler) const;

private:
    LevelContext context_;
    std::shared_ptr<const LevelPackage> package_;
    const VariantTraits& traits_;
    platform::Millis levelEndDelay_;
    StateStore var_;
    platform::TimerScope timers_;
    platform::TweenScope tweens_;
    ItemRuleTables rules_;
    DragState drag_;
    WindowFlags windows_;
    std::unique_ptr<BlackFade> fade_;
    std::unique_ptr<LevelClock> clock_;
    std::unique_ptr<PauseAndMute> pauseAndMute_;
    std::unique_ptr<InventoryBar> bar_;
    std::unique_ptr<Pickup> pickup_;
    std::unique_ptr<StagePointer> pointer_;
    std::unique_ptr<ItemPress> press_;
    std::unique_ptr<DropRules> drops_;
    std::unique_ptr<OptionsPanel> options_;
    std::unique_ptr<WalkthroughPanel> walkthrough_;
    std::unique_ptr<RoomNavigation> navigation_;
    std::unique_ptr<LevelFlow> flow_;
};

}  // namespace runtime
