#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/package/scenes.h"
#include "runtime/package/variant.h"

namespace runtime {

// The runtime's interface objects: their names, the frames each must be one object on
// (its role decides them, not frame numbers), the children the runtime reaches and which
// variants have them. The checker, the standard interface template and the runtime read
// this one table.

// Which frames an interface object must be present on.
enum class Span {
    Title,
    Instructions,
    End,
    TitleAndEnd,
    Play,      // one object from the set-up scene to the last game scene
    Game,      // one object from the first to the last game scene
    Timeline,  // one object on every frame
    CloseUps,  // on every item close-up
};

enum class Needs { All, RoomArrows, RoomTabs, CloseButton };

struct Child {
    const char* path;
    bool text;
};

struct InterfaceRole {
    std::string name;
    Span span;
    Needs needs;
    bool text;
    std::vector<Child> children;
};

std::vector<InterfaceRole> interfaceObjectsOf(const VariantTraits& traits);
const InterfaceRole* findInterfaceObject(const std::vector<InterfaceRole>& objects,
                                         std::string_view name);

// The touch ripple `effect_mc` comes in two forms, of 14 frames (the Oyster level's) and of
// 17 (the Coin-and-star level's); every level places one of them.
inline constexpr std::size_t kShortRippleFrames = 14;
inline constexpr std::size_t kLongRippleFrames = 17;
inline bool isRippleForm(std::size_t frames) {
    return frames == kShortRippleFrames || frames == kLongRippleFrames;
}

// The frames of the scene list that the spans are made of.
struct SceneFrames {
    int title = 1;
    int instructions = 0;
    int setup = 0;
    int end = 0;
    int firstGame = 0;
    int lastGame = 0;
    std::vector<int> closeUps;
};

SceneFrames sceneFramesOf(const std::vector<Scene>& scenes);

// Whether the variant has the object at all.
bool recognised(Needs needs, const VariantTraits& traits);
// Whether a level must place it: a close button only where there are close-ups.
bool required(Needs needs, const VariantTraits& traits, const SceneFrames& frames);
// The frames a required object must cover, as runs [first, last] each held by one object.
std::vector<std::pair<int, int>> runsOf(Span span, const SceneFrames& frames);

}  // namespace runtime
