/*
 * Translates between dragged item keys and member numbers for a drop rule, in both directions. The
 * form decides which fields count: a single item matches by equality, a group by stem and size, a
 * counted rule by its member list first and then by the digits after the stem.
 */
#include "runtime/package/item_rules.h"

#include <algorithm>
#include <cctype>

namespace runtime {

namespace {

// The decimal number written after `stem` in `key`, or 0.
int numberAfterStem(const std::string& key, const std::string& stem) {
    if (key.size() <= stem.size() || key.compare(0, stem.size(), stem) != 0) return 0;
    // Keeps one spelling per number: with stem "leaf", "leaf12" gives 12, but "leaf012" and
    // "leaf1a" give 0.
    const std::string tail = key.substr(stem.size());
    if (tail.front() == '0' || !std::all_of(tail.begin(), tail.end(),
                                            [](unsigned char c) { return std::isdigit(c) != 0; }))
        return 0;
    // Six digits at most, so stoi sees no more than 999999 and cannot overflow.
    if (tail.size() > 6) return 0;
    return std::stoi(tail);
}

}  // namespace

int DropItems::memberNumber(const std::string& key) const {
    switch (form) {
        case Form::Single:
            return key == item ? 1 : 0;
        case Form::Group: {
            const int n = numberAfterStem(key, stem);
            // A key that failed to parse is already 0 and passes through as a refusal.
            return n <= size ? n : 0;
        }
        case Form::Counted:
            if (std::find(members.begin(), members.end(), key) == members.end()) return 0;
            return numberAfterStem(key, stem);
    }
    return 0;
}

std::vector<std::pair<std::string, int>> DropItems::numbered() const {
    std::vector<std::pair<std::string, int>> result;
    switch (form) {
        case Form::Single:
            result.emplace_back(item, 1);
            break;
        case Form::Group:
            for (int n = 1; n <= size; ++n) result.emplace_back(stem + std::to_string(n), n);
            break;
        case Form::Counted:
            for (const std::string& key : members) result.emplace_back(key, memberNumber(key));
            break;
    }
    return result;
}

}  // namespace runtime
