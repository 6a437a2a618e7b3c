#include "fake_level.h"

#include "platform/display/clip.h"

namespace kinds::testing {

FakeLevel::FakeLevel() {
    bar->setPosition(0, 430);
}

// With the watched clip on frame 2 this writes "2 mouse_disable_fun"; once that clip is gone the
// frame is left out.
void FakeLevel::record(std::string_view operation, std::string_view argument) {
    std::string call;
    if (const auto clip = watched.lock()) {
        call = std::to_string(clip->currentFrame());
        call += ' ';
    }
    call += operation;
    if (!argument.empty()) {
        call += ' ';
        call += argument;
    }
    calls.push_back(std::move(call));
}

void FakeLevel::add_list_fun(platform::DisplayObject& item) {
    record("add_list_fun", item.name());
}

void FakeLevel::doors_open_fun(platform::DisplayObject& tap, platform::Clip& door,
                               const std::string& name, const std::string& restLabel) {
    record("doors_open_fun", tap.name() + " " + door.name() + " " + name + " " + restLabel);
    // A door that is already open goes to its rest label and is not armed.
    if (var.flag(name + "_open")) {
        door.gotoAndStop(std::string_view(restLabel));
        return;
    }
    doorName_ = name;
    armedDoors_[name] = {tap.self(), door.self()};
}

void FakeLevel::tapDoor() {
    tapDoor(doorName_);
}

void FakeLevel::tapDoor(const std::string& name) {
    const auto armed = armedDoors_.find(name);
    // An unknown name, or a door or tap object that no longer exists, makes the tap do nothing.
    if (armed == armedDoors_.end()) return;
    const auto door = armed->second.door.lock();
    if (!door || !armed->second.tap.lock()) return;
    var.setFlag(name + "_open", true);
    platform::Clip* clip = door->asClip();
    // A door resting on frame 2 plays from frame 3.
    clip->gotoAndPlay(clip->currentFrame() + 1);
}

void FakeLevel::inv_fun(platform::DisplayObject& item) {
    record("inv_fun", item.name());
    if (const auto held = item.self()) bar->addChild(held);
}

// Unlike inv_fun this sets the taken flag and records no call, since it plays the player's part.
void FakeLevel::take(platform::DisplayObject& item) {
    var.setFlag(item.name() + "Taken", true);
    if (const auto held = item.self()) bar->addChild(held);
}

void FakeLevel::remove_inv_item(std::string_view name) {
    record("remove_inv_item", name);
}

void FakeLevel::setBackButtonVisible(bool visible) {
    record("setBackButtonVisible", visible ? "true" : "false");
}

void FakeLevel::declareFlags(std::initializer_list<const char*> names) {
    for (const char* name : names) var.declare(name, runtime::FieldType::Boolean, false);
}

void FakeLevel::declareCounter(const char* name) {
    var.declare(name, runtime::FieldType::Number, 0.0);
}

std::vector<std::string> FakeLevel::takeCalls() {
    return std::exchange(calls, {});
}

}  // namespace kinds::testing
