#pragma once

#include <map>
#include <memory>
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
    using Uses = std::shared_ptr<const std::vector<platform::PictureUse>>;

    explicit PicturePlan(const LevelPackage& package);
    ~PicturePlan();

    // Each picture once, at the first place the order meets it. A scene's plan is made the
    // first time it is asked for and shared from then on: scenes are entered again and again.
    Uses near(const std::string& label) const;

private:
    struct Index;

    // Made on the first plan: a level on a stage that plans no pictures never needs it.
    const Index& index() const;
    std::vector<std::string> sceneOrder(const std::string& label) const;
    std::vector<std::string> viewsOf(std::size_t room) const;
    long roomOf(const std::string& label) const;

    const LevelPackage& package_;
    mutable std::unique_ptr<const Index> index_;
    mutable std::map<std::string, Uses, std::less<>> planned_;
};

}  // namespace runtime
