/*
 * Answers which views a room has and which room has a view, by searching the per-room number
 * lists.
 */
#include "runtime/level/view_lists.h"

#include <algorithm>
#include <charconv>

namespace runtime {

std::vector<int> ViewLists::list(int room) const {
    // The range check comes first, so room 0 or one past the last list gives an empty list.
    if (room < 1 || room > static_cast<int>(lists_.size())) return {};
    return lists_[static_cast<std::size_t>(room - 1)];
}

int ViewLists::roomOf(std::string_view label) const {
    const int view = viewNumber(label);
    if (view == 0) return 0;
    for (std::size_t k = 0; k < lists_.size(); ++k)
        if (std::find(lists_[k].begin(), lists_[k].end(), view) != lists_[k].end())
            return static_cast<int>(k + 1);
    return 0;
}

// The whole rest of the label must be a positive number: "p12" gives 12, while "p", "p0", "p-3",
// "p3a" and a number too large for an int give 0.
int viewNumber(std::string_view label) {
    if (label.size() < 2 || label.front() != 'p') return 0;
    int number = 0;
    const char* end = label.data() + label.size();
    const auto [at, error] = std::from_chars(label.data() + 1, end, number);
    return error == std::errc() && at == end && number > 0 ? number : 0;
}

}  // namespace runtime
