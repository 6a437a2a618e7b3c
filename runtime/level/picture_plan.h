#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "runtime/package/package.h"

namespace runtime {

// Which pictures a level may draw soon after each of its scenes: the scene's own, then those
// of the scenes one step away (the zoom views of a room's hotspots, the room a view belongs
// to and its other views, the neighbouring rooms), then every other room. A renderer makes
// them ahead of need as far as its budget allows, so entering a scene rarely waits.
class PicturePlan {
public:
    explicit PicturePlan(const LevelPackage& package);

    std::vector<platform::PictureUse> near(const std::string& label) const;

private:
    void collect(const Element& element, std::vector<platform::PictureUse>& uses,
                 platform::Point parent = {}) const;
    std::vector<std::string> sceneOrder(const std::string& label) const;
    std::vector<std::string> viewsOf(std::size_t room) const;
    long roomOf(const std::string& label) const;

    const LevelPackage& package_;
    std::map<std::string, std::vector<platform::PictureUse>, std::less<>> byScene_;
};

}  // namespace runtime
