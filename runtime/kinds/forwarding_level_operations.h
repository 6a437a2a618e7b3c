#pragma once

#include "runtime/kinds/level_operations.h"

namespace runtime {

// The level's operations as a kind hands them on to clips it builds and owns (a door group's
// member doors, a key box's keyholes): every call goes on to the level, except those the
// owner overrides to hear about them. So a member reaches its owner through what it was
// given, never by looking for its container. The owner keeps this object as long as the
// clips built with it (KindBuild::buildOwned).
class ForwardingLevelOperations : public LevelOperations {
public:
    explicit ForwardingLevelOperations(LevelOperations& level) : level_(level) {}

    StateStore& Var() override { return level_.Var(); }
    platform::Scheduler& scheduler() override { return level_.scheduler(); }
    platform::Tweener& tweener() override { return level_.tweener(); }
    platform::TimerHandle afterInPlay(platform::Millis delay,
                                      std::function<void()> callback) override {
        return level_.afterInPlay(delay, std::move(callback));
    }
    void cancelInPlay(platform::TimerHandle timer) override { level_.cancelInPlay(timer); }
    void add_list_fun(platform::DisplayObject& item) override { level_.add_list_fun(item); }
    void doors_open_fun(platform::DisplayObject& tap, platform::Clip& door, const std::string& name,
                        const std::string& restLabel) override {
        level_.doors_open_fun(tap, door, name, restLabel);
    }
    void inv_fun(platform::DisplayObject& item) override { level_.inv_fun(item); }
    void remove_inv_item(std::string_view name) override { level_.remove_inv_item(name); }
    void mouse_disable_fun() override { level_.mouse_disable_fun(); }
    void mouse_enable_fun() override { level_.mouse_enable_fun(); }
    void playSound(std::string_view name) override { level_.playSound(name); }
    void stopAllSounds() override { level_.stopAllSounds(); }
    void scheduleLevelEnd() override { level_.scheduleLevelEnd(); }
    void gotoScene(std::string_view label) override { level_.gotoScene(label); }
    std::string currentSceneLabel() const override { return level_.currentSceneLabel(); }
    void setBackButtonVisible(bool visible) override { level_.setBackButtonVisible(visible); }
    void bgs_alp_fun(int room) override { level_.bgs_alp_fun(room); }
    void bgs_vis_fun() override { level_.bgs_vis_fun(); }
    void unlockRoomTab(int tab) override { level_.unlockRoomTab(tab); }

    LevelOperations& level() const { return level_; }

private:
    LevelOperations& level_;
};

}  // namespace runtime
