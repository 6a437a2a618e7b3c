/*
 * Keeps one constant row of layout and navigation data per variant and finds it by enumeration
 * value or by name. The lookup by value indexes the table directly, while the lookup by name scans
 * it and can report a miss.
 */
#include "runtime/package/variant.h"

#include <array>
#include <cstddef>

namespace runtime {

namespace {

// Moving a row without its enumerator breaks traitsOf: TabBarViewLists has the value 3 and so
// reads the fourth row.
constexpr std::array<VariantTraits, 4> kTraits{{
    {Variant::Arrow, "arrow", 6, 12, 14, GameLayout::Consecutive, true, Navigation::ZoomArray,
     TabLock::None, true, true, true, "pMc", "closebtn"},
    {Variant::TabBar, "tab-bar", 7, 13, 17, GameLayout::TabBlocks, false, Navigation::RoomHotspots,
     TabLock::BlockBgs, false, false, false, "pMc", "closebtn"},
    {Variant::ArrowList, "arrow-list", 2, 3, 4, GameLayout::Consecutive, true,
     Navigation::ViewLists, TabLock::None, true, false, false, "hit", "closebtn1"},
    {Variant::TabBarViewLists, "tab-bar-view-lists", 2, 3, 4, GameLayout::Consecutive, true,
     Navigation::ViewLists, TabLock::BlockArr, false, false, false, "pMc", "closebtn"},
}};

}  // namespace

const VariantTraits& traitsOf(Variant variant) {
    // The table lists the variants in the order of the enumeration.
    return kTraits[static_cast<std::size_t>(variant)];
}

// The match is exact, so "tab-bar" gives TabBar and not TabBarViewLists.
std::optional<Variant> variantNamed(std::string_view name) {
    for (const VariantTraits& traits : kTraits) {
        if (traits.name == name) return traits.variant;
    }
    return std::nullopt;
}

}  // namespace runtime
