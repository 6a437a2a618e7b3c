#pragma once

#include <string>
#include <vector>

namespace runtime {

// A room of the level; rooms of the row come first, in row order. `hotspots` are the
// numbers the room arms in the arrow and tab-bar variants (view-list variants take them
// from `bg<k>Array`).
struct Room {
    std::string label;
    bool side = false;
    std::vector<int> hotspots;

    bool operator==(const Room&) const = default;
};

// The room tab bar of the tab-bar variants: usable tabs and the tab lock, either the
// number of the locked tab (`blockBgs`, 0 for none) or one lock flag per tab (`blockArr`).
struct RoomTabs {
    int availBgs = 0;
    int blockBgs = 0;
    std::vector<int> blockArr;

    bool operator==(const RoomTabs&) const = default;
};

// Back from a scene listed here goes to the fixed target (arrow variant).
struct FixedBack {
    std::string scene;
    std::string target;

    bool operator==(const FixedBack&) const = default;
};

// Back from any frame first..last goes to the room (tab-bar variant).
struct BackBlock {
    std::string room;
    int firstFrame = 0;
    int lastFrame = 0;

    bool operator==(const BackBlock&) const = default;
};

struct BackRule {
    std::vector<FixedBack> fixed;
    std::vector<BackBlock> blocks;

    bool operator==(const BackRule&) const = default;
};

struct BarGeometry {
    double pitch = 80;
    int visible = 9;
    bool upright = false;  // the settle turns an item upright

    bool operator==(const BarGeometry&) const = default;
};

}  // namespace runtime
