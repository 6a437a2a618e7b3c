/*
 * Moves the player through a row of rooms and the zoom views opened from them. The constructor
 * derives the row and the hotspot names from the package, and wireControls ties the three buttons
 * to their handlers. Each time a room is entered, enterGameScene decides which buttons show and
 * arms that room's hotspots. A press then reaches bgs_fun, which stores the current frame in the
 * level variable `cframe1` before it jumps, and goto_back_fun uses that frame unless a fixed
 * target applies.
 */
#include "runtime/level/arrow_navigation.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

ArrowNavigation::ArrowNavigation(SceneTimeline& level, std::shared_ptr<const LevelPackage> package)
    : level_(level), package_(std::move(package)) {
    for (const Room& room : package_->rooms) {
        // Side rooms stay out of the row, so rowIndex gives -1 for them and the arrows do nothing
        // there. The pointers stay valid because package_ shares ownership of the constant
        // package.
        if (!room.side) row_.push_back(&room);
        for (int k : room.hotspots) {
            if (k < 0) continue;
            const auto index = static_cast<std::size_t>(k);
            // Grows to the highest number seen and leaves gaps empty: hotspots 2 and 5 give six
            // entries, of which 0, 1, 3 and 4 are empty strings.
            if (hotspotNames_.size() <= index) hotspotNames_.resize(index + 1);
            hotspotNames_[index] = "pMc" + std::to_string(k);
        }
    }
}

long ArrowNavigation::rowIndex(std::string_view label) const {
    for (std::size_t i = 0; i < row_.size(); ++i)
        if (row_[i]->label == label) return static_cast<long>(i);
    return -1;
}

void ArrowNavigation::wireControls() {
    const auto onClick = [this](const char* name, const char* key,
                                void (ArrowNavigation::*handler)()) {
        if (DisplayObject* control = level_.instance(name))
            control->addListener(EventType::Click, key,
                                 [this, handler](const platform::Event&) { (this->*handler)(); });
    };
    onClick("right_btn", "goto_right_fun", &ArrowNavigation::goto_right_fun);
    onClick("left_btn", "goto_left_fun", &ArrowNavigation::goto_left_fun);
    onClick("back_btn", "goto_back_fun", &ArrowNavigation::goto_back_fun);
}

void ArrowNavigation::goto_right_fun() {
    const long at = rowIndex(level_.currentLabel());
    // The first test matters as much as the second: for a scene outside the row, at is -1 and at +
    // 1 would lead to the first room.
    if (at >= 0 && at + 1 < static_cast<long>(row_.size()))
        level_.gotoAndStop(std::string_view(row_[static_cast<std::size_t>(at + 1)]->label));
}

void ArrowNavigation::goto_left_fun() {
    const long at = rowIndex(level_.currentLabel());
    if (at > 0) level_.gotoAndStop(std::string_view(row_[static_cast<std::size_t>(at - 1)]->label));
}

void ArrowNavigation::bgs_fun(DisplayObject& hotspot) {
    const auto k = static_cast<std::size_t>(hotspot.field("num"));
    if (k == 0 || k >= zoomArray_.size()) return;
    // The frame must be stored before the jump below, which changes it.
    level_.Var().setNumber("cframe1", level_.currentFrame());
    // One press per arming: the listener comes back when armHotspots runs for a room that lists
    // this hotspot.
    hotspot.removeListener(EventType::Press, "bgs_fun");
    level_.gotoAndStop(std::string_view("p" + std::to_string(zoomArray_[k])));
}

void ArrowNavigation::goto_back_fun() {
    const std::string& here = level_.currentLabel();
    for (const FixedBack& fixed : package_->backRule.fixed) {
        if (fixed.scene == here) {
            level_.gotoAndStop(std::string_view(fixed.target));
            return;
        }
    }
    level_.gotoAndStop(static_cast<int>(level_.Var().number("cframe1")));
}

void ArrowNavigation::showControls(bool back, bool left, bool right) {
    const std::pair<const char*, bool> controls[] = {
        {"back_btn", back}, {"left_btn", left}, {"right_btn", right}};
    for (const auto& [name, shown] : controls)
        if (DisplayObject* control = level_.instance(name)) control->setVisible(shown);
}

void ArrowNavigation::armHotspots(const Room& room) {
    for (int k : room.hotspots) {
        if (k < 0) continue;
        DisplayObject* hotspot = level_.instance(hotspotNames_[static_cast<std::size_t>(k)]);
        if (!hotspot) continue;
        hotspot->setField("num", k);
        hotspot->addListener(EventType::Press, "bgs_fun",
                             [this, hotspot](const platform::Event&) { bgs_fun(*hotspot); });
    }
}

void ArrowNavigation::enterGameScene(std::string_view label) {
    const Scene* scene = package_->scene(label);
    if (!scene) return;
    if (scene->role == SceneRole::CloseUp) return showControls(false, false, false);
    const Room* room = nullptr;
    for (const Room& candidate : package_->rooms)
        if (candidate.label == label) room = &candidate;
    if (!room) return showControls(true, false, false);
    if (room->side) {
        showControls(true, false, false);
    } else {
        const long at = rowIndex(label);
        const long last = static_cast<long>(row_.size()) - 1;
        showControls(false, at > 0, at < last);
    }
    // The first room of the row reloads the zoom numbers behind a leading 0, so package numbers 4
    // and 7 become 0, 4, 7 and hotspot 2 opens "p7".
    if (rowIndex(label) == 0) {
        zoomArray_.assign(1, 0);
        zoomArray_.insert(zoomArray_.end(), package_->zoomArray.begin(), package_->zoomArray.end());
    }
    armHotspots(*room);
}

}  // namespace runtime
