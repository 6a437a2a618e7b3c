#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"
#include "runtime/state/state_store.h"

namespace runtime {

// What a puzzle clip may ask of the level it is placed in: the scene timeline's operations.
// Kinds reach the runtime only through this, never by walking up their parents.
class LevelOperations {
public:
    virtual ~LevelOperations() = default;

    virtual StateStore& Var() = 0;
    virtual platform::Scheduler& scheduler() = 0;
    virtual platform::Tweener& tweener() = 0;
    // Runs `callback` `delay` ms from now on the level's play scope: it outlives the view it
    // was started in (a board's move bookkeeping after the player has left the view) and dies
    // with the play: at the next set-up, play again, or when the level is unloaded. Before the
    // first set-up and after the unload nothing is scheduled (an empty handle).
    virtual platform::TimerHandle afterInPlay(platform::Millis delay,
                                              std::function<void()> callback) = 0;
    // Cancelling a timer that already ran, or of an ended play, does nothing.
    virtual void cancelInPlay(platform::TimerHandle timer) = 0;

    virtual void add_list_fun(platform::DisplayObject& item) = 0;
    virtual void doors_open_fun(platform::DisplayObject& tap, platform::Clip& door,
                                const std::string& name, const std::string& restLabel) = 0;
    virtual void inv_fun(platform::DisplayObject& item) = 0;
    virtual void remove_inv_item(std::string_view name) = 0;
    virtual void mouse_disable_fun() = 0;
    virtual void mouse_enable_fun() = 0;
    virtual void playSound(std::string_view name) = 0;
    virtual void stopAllSounds() = 0;
    // The exit clip's end action: the level end after the end trigger's delay.
    virtual void scheduleLevelEnd() = 0;
    // A jump of the scene timeline to a scene label (a view, or a room a lock unlocks).
    virtual void gotoScene(std::string_view label) = 0;
    virtual std::string currentSceneLabel() const = 0;
    virtual void setBackButtonVisible(bool visible) = 0;
    // Tab-bar variants: mark a room's tab current; dim the tabs while a close-up shows.
    virtual void bgs_alp_fun(int room) = 0;
    virtual void bgs_vis_fun() = 0;
    // Doll level: the room lock's end frame opens room tab `tab` (entry `tab` of `blockArr`).
    // Only a tab bar has tabs to open, so elsewhere it does nothing.
    virtual void unlockRoomTab(int tab) = 0;
};

}  // namespace runtime
