/*
 * Declares the step between a press on a scene object and the level's record of it. The public
 * methods arm an object; the private ones answer its press.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "runtime/package/item_rules.h"

namespace runtime {

class SceneTimeline;
class InventoryBar;

// Offering items for pick-up and arming doors; what was taken or opened lives in `Var`.
class Pickup {
public:
    Pickup(SceneTimeline& level, InventoryBar& bar, std::vector<Shadow> shadows)
        : level_(level), bar_(bar), shadows_(std::move(shadows)) {}

    void add_list_fun(platform::DisplayObject& item);
    void doors_open_fun(platform::DisplayObject& tap, platform::Clip& door, const std::string& name,
                        const std::string& restLabel);

private:
    void taken_fun(platform::DisplayObject& item);
    // `door` may have expired by the time of the press; the flag is set all the same.
    void dopen_fun(platform::DisplayObject& tap, const std::string& name,
                   const std::weak_ptr<platform::DisplayObject>& door);
    bool inTheBar(const platform::DisplayObject& item) const;

    // The level owns both this object and the bar, and creates the bar first.
    SceneTimeline& level_;
    InventoryBar& bar_;
    std::vector<Shadow> shadows_;
};

}  // namespace runtime
