#include "runtime/level/picture_plan.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace runtime {

namespace {

// Where an element is first placed, on the stage or off it (a panel waiting to slide in).
bool onStage(const platform::Rect& box, platform::Point at) {
    return at.x + box.right() > 0 && at.y + box.bottom() > 0 &&
           at.x + box.x < platform::Stage::kWidth && at.y + box.y < platform::Stage::kHeight;
}

}  // namespace

// Every distinct picture and size once; each scene names those it shows by their place.
struct PicturePlan::Index {
    explicit Index(const LevelPackage& package) {
        for (const Scene& scene : package.scenes) {
            std::vector<std::size_t>& shown = byScene[scene.label];
            for (const Element& element : scene.content) collect(element, shown);
            for (const InterfaceObject& object : package.interfaceObjects)
                if (object.spans(scene.frame)) collect(object.element, shown);
        }
        for (const Instance& instance : package.instances)
            for (const std::string& label : instance.scenes)
                collect(instance.element, byScene[label]);
        for (const Clue& clue : package.clues) collect(clue.element, byScene[clue.scene]);
    }

    // Every frame's picture counts: a reveal's later frames are drawn on that same scene.
    // What is placed off the stage is left to the frame that brings it in.
    void collect(const Element& element, std::vector<std::size_t>& shown,
                 platform::Point parent = {}) {
        const platform::Point at{parent.x + element.x, parent.y + element.y};
        for (const platform::Look& look : element.looks)
            if (!look.svg.empty() && onStage(look.box, at))
                shown.push_back(indexOf({look.svg, look.box.width, look.box.height}));
        for (const Element& child : element.children) collect(child, shown, at);
    }

    std::size_t indexOf(const platform::PictureUse& use) {
        const auto [found, added] =
            indices.try_emplace({use.svg, use.width, use.height}, uses.size());
        if (added) uses.push_back(use);
        return found->second;
    }

    std::vector<platform::PictureUse> uses;
    std::map<std::tuple<std::string, double, double>, std::size_t> indices;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byScene;
};

PicturePlan::PicturePlan(const LevelPackage& package) : package_(package) {}

PicturePlan::~PicturePlan() = default;

const PicturePlan::Index& PicturePlan::index() const {
    if (!index_) index_ = std::make_unique<const Index>(package_);
    return *index_;
}

std::vector<std::string> PicturePlan::viewsOf(std::size_t room) const {
    std::vector<int> hotspots = package_.rooms[room].hotspots;
    if (hotspots.empty() && room < package_.viewLists.size()) hotspots = package_.viewLists[room];
    std::vector<std::string> views;
    for (const int hotspot : hotspots)
        if (hotspot >= 1 && static_cast<std::size_t>(hotspot) <= package_.zoomArray.size())
            views.push_back("p" + std::to_string(package_.zoomArray[hotspot - 1]));
    return views;
}

// The room a scene is, or the room whose hotspot opens it; -1 for neither.
long PicturePlan::roomOf(const std::string& label) const {
    for (std::size_t room = 0; room < package_.rooms.size(); ++room) {
        if (package_.rooms[room].label == label) return static_cast<long>(room);
        const std::vector<std::string> views = viewsOf(room);
        if (std::find(views.begin(), views.end(), label) != views.end())
            return static_cast<long>(room);
    }
    return -1;
}

std::vector<std::string> PicturePlan::sceneOrder(const std::string& label) const {
    std::vector<std::string> order{label};
    if (package_.rooms.empty()) return order;
    // Before the game (title, instructions, set-up) the first room is what comes next.
    const long found = roomOf(label);
    const std::size_t room = found < 0 ? 0 : static_cast<std::size_t>(found);
    const auto addRoom = [&](std::size_t k) {
        order.push_back(package_.rooms[k].label);
        for (const std::string& view : viewsOf(k)) order.push_back(view);
    };
    addRoom(room);
    for (std::size_t step = 1; step < package_.rooms.size(); ++step) {
        if (room >= step) addRoom(room - step);
        if (room + step < package_.rooms.size()) addRoom(room + step);
    }
    return order;
}

PicturePlan::Uses PicturePlan::near(const std::string& label) const {
    if (const auto planned = planned_.find(label); planned != planned_.end())
        return planned->second;
    const Index& pictures = index();
    auto uses = std::make_shared<std::vector<platform::PictureUse>>();
    std::vector<bool> seen(pictures.uses.size());
    for (const std::string& scene : sceneOrder(label)) {
        const auto found = pictures.byScene.find(scene);
        if (found == pictures.byScene.end()) continue;
        for (const std::size_t use : found->second) {
            if (seen[use]) continue;
            seen[use] = true;
            uses->push_back(pictures.uses[use]);
        }
    }
    return planned_.emplace(label, std::move(uses)).first->second;
}

}  // namespace runtime
