#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/item_rules.h"
#include "runtime/package/navigation.h"
#include "runtime/package/scenes.h"
#include "runtime/package/state_store.h"
#include "runtime/package/variant.h"

namespace runtime {

// The package formats this code reads: format 2, and format 1 for packages not yet converted.
inline constexpr int kPackageFormat = 2;
inline constexpr int kOldestPackageFormat = 1;

// Everything one level is, as read from its Game<k>.json and checked whole.
struct LevelPackage {
    int format = kPackageFormat;
    Variant variant = Variant::Arrow;
    std::vector<VarField> var;
    std::vector<Scene> scenes;
    std::vector<Room> rooms;
    std::vector<int> zoomArray;               // entry i opens "p<v>" for hotspot i + 1
    std::vector<std::vector<int>> viewLists;  // bg1Array first, without the empty entry 0
    RoomTabs roomTabs;
    BackRule backRule;
    BarGeometry bar;
    std::vector<CloseUpTrigger> closeUpTriggers;
    std::vector<DropRule> dropRules;
    std::vector<CloseRule> closeRules;
    EndTrigger endTrigger;
    std::vector<Shadow> shadows;
    std::vector<Instance> instances;
    std::vector<InterfaceObject> interfaceObjects;
    std::vector<Clue> clues;
    std::string walkthrough;

    const VariantTraits& traits() const { return traitsOf(variant); }
    const VarField* field(std::string_view name) const;
    const Scene* scene(std::string_view label) const;
    const Scene* sceneOnFrame(int frame) const;

    bool operator==(const LevelPackage&) const = default;
};

}  // namespace runtime
