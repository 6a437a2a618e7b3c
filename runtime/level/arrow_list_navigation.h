#pragma once

#include <memory>
#include <string_view>

#include "runtime/level/room_navigation.h"
#include "runtime/level/view_lists.h"
#include "runtime/package/package.h"

namespace runtime {

class SceneTimeline;

// The arrow-list variant: the room row walked with two arrows, and hotspots `hit<v>` and the
// back button driven by the rooms' view lists.
class ArrowListNavigation final : public RoomNavigation {
public:
    ArrowListNavigation(SceneTimeline& level, std::shared_ptr<const LevelPackage> package);

    void resetFields() override { views_.build(package_->viewLists); }
    void wireControls() override;
    void enterGameScene(std::string_view label) override;

    void rightfunc();
    void leftfuncc();
    void hitfunc1(platform::DisplayObject& hotspot);
    void backFunc();

private:
    int roomIndex(std::string_view label) const;
    void showControls(bool back, bool left, bool right);

    SceneTimeline& level_;
    std::shared_ptr<const LevelPackage> package_;
    ViewLists views_;
};

}  // namespace runtime
