#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/level/room_navigation.h"
#include "runtime/package/package.h"

namespace runtime {

class SceneTimeline;

// The arrow variant's room row: arrows between the rooms, numbered hotspots that open zoom
// views through `zoomArray`, and back to the room a view was opened from.
class ArrowNavigation final : public RoomNavigation {
public:
    ArrowNavigation(SceneTimeline& level, std::shared_ptr<const LevelPackage> package);

    void resetFields() override {}
    void wireControls() override;
    void enterGameScene(std::string_view label) override;

    void goto_right_fun();
    void goto_left_fun();
    void bgs_fun(platform::DisplayObject& hotspot);
    void goto_back_fun();

    // Entry k opens "p<zoomArray[k]>"; entry 0 is the empty one.
    const std::vector<int>& zoomArray() const { return zoomArray_; }

private:
    long rowIndex(std::string_view label) const;
    void armHotspots(const Room& room);
    void showControls(bool back, bool left, bool right);

    SceneTimeline& level_;
    std::shared_ptr<const LevelPackage> package_;
    // Worked out once from the package, which never changes: the rooms of the row in order
    // and the instance name of every numbered hotspot ("pMc<k>" at index k).
    std::vector<const Room*> row_;
    std::vector<std::string> hotspotNames_;
    std::vector<int> zoomArray_;
};

}  // namespace runtime
