/*
 * Short builders for the display tests: boxes, containers and clips held by shared pointers, and a
 * journal whose handlers note what ran. Nothing here attaches an object to a stage; that is left
 * to the test.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace platform::testing {

// What ran, in the order it ran.
struct Journal {
    std::vector<std::string> entries;

    // The returned function points back to this journal, so the journal must outlive it and stay
    // where it is. It suits frame scripts and timers, which take no event.
    std::function<void()> note(std::string entry) {
        return [this, entry = std::move(entry)] { entries.push_back(entry); };
    }
    Handler noteEvent(std::string entry) {
        return [this, entry = std::move(entry)](const Event&) { entries.push_back(entry); };
    }
};

inline void giveArt(DisplayObject& object, Rect box) {
    object.look().shape = Shape::Rectangle;
    object.look().box = box;
}

// An object with rectangle art in its local box, placed at its registration point.
inline DisplayPtr box(std::string name, Rect art, Point at = {0, 0}) {
    auto object = std::make_shared<DisplayObject>(std::move(name));
    giveArt(*object, art);
    object->setPosition(at.x, at.y);
    return object;
}

inline std::shared_ptr<Container> container(std::string name, Point at = {0, 0}) {
    auto object = std::make_shared<Container>(std::move(name));
    object->setPosition(at.x, at.y);
    return object;
}

// The clip has not entered its first frame yet, so scripts, looks and children can be set up
// first.
inline ClipPtr clip(std::string name, int frames) {
    return std::make_shared<Clip>(std::move(name), frames);
}

}  // namespace platform::testing
