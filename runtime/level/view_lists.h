#pragma once

#include <string_view>
#include <vector>

namespace runtime {

// The view lists `bg1Array`, `bg2Array`, ...: per room the numbers of its zoom views, in the
// order the room arms their hotspots. They are the hotspot table and the back rule at once.
class ViewLists {
public:
    // Set-up: the lists afresh from the package, list k for room k.
    void build(const std::vector<std::vector<int>>& lists) { lists_ = lists; }
    // Room k's list without its empty entry 0; empty for a room without one.
    std::vector<int> list(int room) const;
    // The room (from 1) whose list holds the view "p<v>", or 0 when none does.
    int roomOf(std::string_view label) const;

private:
    std::vector<std::vector<int>> lists_;
};

// The number v of a label "p<v>", or 0 for any other label.
int viewNumber(std::string_view label);

}  // namespace runtime
