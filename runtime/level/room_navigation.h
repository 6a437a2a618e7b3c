#pragma once

#include <string_view>

namespace runtime {

// Room navigation of one variant: the controls that Init wires and what a game scene's
// entry does for navigation. The flow of a play calls it; it knows the level's tables.
class RoomNavigation {
public:
    virtual ~RoomNavigation() = default;
    // Set-up: the variant's own fields back to their start values (tabs, view lists).
    virtual void resetFields() = 0;
    // Init: the arrows, the back button and, in the tab-bar variants, the room tab bar.
    virtual void wireControls() = 0;
    // The navigation part of a game scene's entry script.
    virtual void enterGameScene(std::string_view label) = 0;
    // Tab-bar variants only; the others have no tabs.
    virtual void bgs_alp_fun(int) {}
    virtual void bgs_vis_fun() {}
    // Tab-bar variants: a room lock that opens its tab for the rest of the game.
    virtual void unlockTab(int) {}
};

// For levels built before their variant's navigation exists: nothing to wire.
class NoNavigation final : public RoomNavigation {
public:
    void resetFields() override {}
    void wireControls() override {}
    void enterGameScene(std::string_view) override {}
};

}  // namespace runtime
