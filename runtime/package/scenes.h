#pragma once

#include <string>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/steps.h"

namespace runtime {

enum class SceneRole {
    Title,
    Instructions,
    Setup,
    Room,
    SideRoom,  // arrow variant: entered from a room, shows back and no arrows
    ZoomView,
    NestedView,  // a zoom view left through a clip, not by back
    CloseUp,     // item close-up, left only by its close button
    End,
};

// A game scene is a room, zoom view or close-up: what carries a "p<k>" label.
bool isGameRole(SceneRole role);
bool isRoomRole(SceneRole role);
bool isViewRole(SceneRole role);

// One row of the scene list, with what the scene does on entry beyond its role's
// navigation part and the content built afresh on every entry.
struct Scene {
    int frame = 0;
    std::string label;
    std::string title;  // what the scene shows, for people: messages and tools
    SceneRole role = SceneRole::ZoomView;
    std::vector<Step> onEnter;
    std::vector<Element> content;
    // Where each entry step is written, for messages: "scenes[3].on_enter[0]", or the changed
    // picture ("scenes[3].content[4].changed") whose hide steps the loader adds.
    std::vector<std::string> stepPaths;

    bool operator==(const Scene&) const = default;
};

}  // namespace runtime
