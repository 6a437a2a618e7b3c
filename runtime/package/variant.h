#pragma once

#include <optional>
#include <string_view>

namespace runtime {

// The navigation variants of the runtime. The Doll level's tab bar with view lists is a
// variant of its own: it lays its frames out like the arrow-list variant.
enum class Variant { Arrow, TabBar, ArrowList, TabBarViewLists };

// Where the game scenes sit on the scene timeline.
enum class GameLayout {
    Consecutive,  // "p<k>" on frame firstGameFrame - 1 + k
    TabBlocks,    // rooms from firstGameFrame, then one block per room and one of close-ups
};

// Which form tells a room its hotspots and a zoom view its way back.
enum class Navigation {
    ZoomArray,     // rooms arm numbered hotspots, zoomArray maps them to views
    RoomHotspots,  // rooms arm pMc<k>, which opens "p<k>"; back by blocks of frames
    ViewLists,     // bg<k>Array lists the views of room k: hotspots and back at once
};

enum class TabLock { None, BlockBgs, BlockArr };

// What a package of each variant must look like. Variant differences are data, so the
// loader and the runtime read them from here instead of testing the variant.
struct VariantTraits {
    Variant variant;
    std::string_view name;
    int instructionsFrame;
    int setupFrame;
    int firstGameFrame;
    GameLayout layout;
    bool endFollowsLastGameScene;
    Navigation navigation;
    TabLock tabLock;
    bool roomArrows;
    bool labelCframe;  // cframe holds a scene label instead of a frame number
    bool usesCframe1;
    std::string_view hotspotPrefix;
    std::string_view closeButton;
};

const VariantTraits& traitsOf(Variant variant);
std::optional<Variant> variantNamed(std::string_view name);

}  // namespace runtime
