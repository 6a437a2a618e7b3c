/*
 * Steers a level whose rooms form a row: arrows step between neighbours, hotspots open views and
 * the back button returns to the view's room. wireControls attaches the button handlers, and
 * enterGameScene sets up buttons and hotspots for the scene it is given. Arrow and back clicks
 * work out their jump from the level's current label, so no position is stored here that could
 * drift from the timeline.
 */
#include "runtime/level/arrow_list_navigation.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

ArrowListNavigation::ArrowListNavigation(SceneTimeline& level,
                                         std::shared_ptr<const LevelPackage> package)
    : level_(level), package_(std::move(package)) {}

// Room k of the row, counted from 1; 0 for a scene that is no room.
int ArrowListNavigation::roomIndex(std::string_view label) const {
    for (std::size_t i = 0; i < package_->rooms.size(); ++i)
        if (package_->rooms[i].label == label) return static_cast<int>(i + 1);
    return 0;
}

void ArrowListNavigation::wireControls() {
    // A control the level does not have is skipped. The listeners keep a plain pointer to this
    // object, so it must still exist when one fires.
    const auto onClick = [this](const char* name, const char* key,
                                void (ArrowListNavigation::*handler)()) {
        if (DisplayObject* control = level_.instance(name))
            control->addListener(EventType::Click, key,
                                 [this, handler](const platform::Event&) { (this->*handler)(); });
    };
    onClick("back_btn", "backFunc", &ArrowListNavigation::backFunc);
    onClick("right_btn", "rightfunc", &ArrowListNavigation::rightfunc);
    onClick("left_btn", "leftfuncc", &ArrowListNavigation::leftfuncc);
}

void ArrowListNavigation::rightfunc() {
    const int room = roomIndex(level_.currentLabel());
    // The room number counts from 1, so as an index it already names the next room: from room 2 of
    // 3, rooms[2] is the third. The last room has no next.
    if (room > 0 && room < static_cast<int>(package_->rooms.size()))
        level_.gotoAndStop(std::string_view(package_->rooms[static_cast<std::size_t>(room)].label));
}

void ArrowListNavigation::leftfuncc() {
    const int room = roomIndex(level_.currentLabel());
    // Two less, for the 1-based number and the step back: room 3 goes to rooms[1], the second.
    if (room > 1)
        level_.gotoAndStop(
            std::string_view(package_->rooms[static_cast<std::size_t>(room - 2)].label));
}

// The hotspot keeps its handler: every press opens its view.
void ArrowListNavigation::hitfunc1(DisplayObject& hotspot) {
    // Drops the three letters of "hit": hit12 opens p12.
    level_.gotoAndStop(std::string_view("p" + hotspot.name().substr(3)));
}

void ArrowListNavigation::backFunc() {
    const int room = views_.roomOf(level_.currentLabel());
    if (room > 0)
        level_.gotoAndStop(
            std::string_view(package_->rooms[static_cast<std::size_t>(room - 1)].label));
}

void ArrowListNavigation::showControls(bool back, bool left, bool right) {
    const std::pair<const char*, bool> controls[] = {
        {"back_btn", back}, {"left_btn", left}, {"right_btn", right}};
    for (const auto& [name, shown] : controls)
        if (DisplayObject* control = level_.instance(name)) control->setVisible(shown);
}

void ArrowListNavigation::enterGameScene(std::string_view label) {
    const Scene* scene = package_->scene(label);
    // An unknown label leaves the controls as they were.
    if (!scene) return;
    if (scene->role == SceneRole::CloseUp) return showControls(false, false, false);
    const int room = roomIndex(label);
    if (room == 0) return showControls(true, false, false);
    // In room 1 of 3 only the right arrow shows; a single room shows none.
    showControls(false, room > 1, room < static_cast<int>(package_->rooms.size()));
    for (int view : views_.list(room)) {
        DisplayObject* hotspot = level_.instance("hit" + std::to_string(view));
        if (!hotspot) continue;
        hotspot->setHandCursor(true);
        hotspot->addListener(EventType::Press, "hitfunc1",
                             [this, hotspot](const platform::Event&) { hitfunc1(*hotspot); });
    }
}

}  // namespace runtime
