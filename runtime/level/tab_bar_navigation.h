#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/level/room_navigation.h"
#include "runtime/level/view_lists.h"
#include "runtime/package/package.h"

namespace runtime {

class SceneTimeline;

// The tab-bar variants: five room tabs `bgs1`..`bgs5`, the first `availBgs` leading to
// rooms, hotspots `pMc<k>` opening "p<k>", and back by the rooms' blocks of zoom-view frames
// or, in the view-list form, by the rooms' view lists.
class TabBarNavigation final : public RoomNavigation {
public:
    static constexpr int kTabs = 5;
    static constexpr double kDimmed = 0.3;
    enum TabFrame { Normal = 1, Locked = 2, Spare = 3 };

    TabBarNavigation(SceneTimeline& level, std::shared_ptr<const LevelPackage> package);

    void resetFields() override;
    void wireControls() override;
    void enterGameScene(std::string_view label) override;
    void bgs_alp_fun(int room) override;
    void bgs_vis_fun() override;
    void unlockTab(int tab) override;

    void main_bgs_fun();
    void goto_bgs(platform::DisplayObject& tab);
    void goto_bgs_over(platform::DisplayObject& tab);
    void goto_bgs_out(platform::DisplayObject& tab);
    void bgs_fun(platform::DisplayObject& hotspot);
    void goto_back_fun();

    int totalBgs = 0;
    int availBgs = 0;
    int blockBgs = 0;
    // Entry k is 1 while tab k is locked; entry 0 is the empty one.
    std::vector<int> blockArr;

private:
    bool viewListForm() const;
    bool locked(int tab) const;
    platform::DisplayObject* tab(int k) const;
    void setTabInput(platform::DisplayObject& tab, bool on) const;
    void setThumbAlpha(platform::DisplayObject& tab, double alpha) const;
    void sendTabTo(platform::DisplayObject& tab, int frame) const;
    void wireTab(platform::DisplayObject& tab, int k);
    int roomOfView(std::string_view label) const;
    int roomNumber(std::string_view label) const;
    void armHotspots(int room);

    SceneTimeline& level_;
    std::shared_ptr<const LevelPackage> package_;
    ViewLists views_;
};

}  // namespace runtime
