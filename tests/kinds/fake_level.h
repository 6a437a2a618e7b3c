#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "runtime/kinds/level_operations.h"

namespace kinds::testing {

// The level a kind serves, reduced to a record of the operations it was asked for. Each
// call is written "<frame> <operation> <argument>", the frame being the one the watched
// clip showed at the time. The state store is a real one; doors and the bar act as the
// runtime's do, as far as a kind can tell.
class FakeLevel final : public runtime::LevelOperations {
public:
    FakeLevel();

    runtime::StateStore& Var() override { return var; }
    platform::Scheduler& scheduler() override { return clock; }
    platform::Tweener& tweener() override { return tweens; }
    // The play scope is the test's: `endPlay` ends it as a set-up would.
    platform::TimerHandle afterInPlay(platform::Millis delay,
                                      std::function<void()> callback) override {
        return play->after(delay, std::move(callback));
    }
    // Play again or unload: every timer of the play ends.
    void endPlay() { play = std::make_unique<platform::TimerScope>(clock); }

    void add_list_fun(platform::DisplayObject& item) override;
    void doors_open_fun(platform::DisplayObject& tap, platform::Clip& door, const std::string& name,
                        const std::string& restLabel) override;
    // Flies the item into the bar: it becomes a child of `bar`.
    void inv_fun(platform::DisplayObject& item) override;
    void remove_inv_item(std::string_view name) override;
    void mouse_disable_fun() override { record("mouse_disable_fun"); }
    void mouse_enable_fun() override { record("mouse_enable_fun"); }
    void playSound(std::string_view name) override { record("playSound", name); }
    void stopAllSounds() override { record("stopAllSounds"); }
    void scheduleLevelEnd() override { record("scheduleLevelEnd"); }
    void gotoScene(std::string_view label) override { record("gotoScene", label); }
    std::string currentSceneLabel() const override { return scene; }
    void setBackButtonVisible(bool visible) override;
    void bgs_alp_fun(int room) override { record("bgs_alp_fun", std::to_string(room)); }
    void bgs_vis_fun() override { record("bgs_vis_fun"); }
    void unlockRoomTab(int tab) override { record("unlockRoomTab", std::to_string(tab)); }

    // Declares Booleans of Var, false at start.
    void declareFlags(std::initializer_list<const char*> names);
    void declareCounter(const char* name);
    // The runtime's answer to the first tap on the armed door: "click", the door flag, and
    // the door plays from the frame after the one it rests on.
    void tapDoor();
    // The same for the armed door of that name, when several are armed at once.
    void tapDoor(const std::string& name);
    // Takes an item into the bar as a press on it would: its taken flag, then the flight.
    void take(platform::DisplayObject& item);
    // Hands back the calls recorded so far and forgets them.
    std::vector<std::string> takeCalls();

    runtime::StateStore var;
    platform::Scheduler clock;
    platform::Tweener tweens{clock};
    std::unique_ptr<platform::TimerScope> play = std::make_unique<platform::TimerScope>(clock);
    std::shared_ptr<platform::Container> bar = std::make_shared<platform::Container>("bar");
    std::string scene = "p4";
    std::weak_ptr<platform::Clip> watched;
    std::vector<std::string> calls;

private:
    void record(std::string_view operation, std::string_view argument = {});

    struct ArmedDoor {
        std::weak_ptr<platform::DisplayObject> tap;
        std::weak_ptr<platform::DisplayObject> door;
    };
    std::map<std::string, ArmedDoor> armedDoors_;
    std::string doorName_;
};

}  // namespace kinds::testing
