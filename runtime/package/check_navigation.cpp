/*
 * Checks that the rooms, hotspots, back targets and tabs of a package fit its scenes. The room
 * list is compared with the scene list first, because the later checks look up a room's scene by
 * its label and use it without a test. After that the package's navigation picks one of three
 * checks of how hotspots lead to zoom views. Problems are reported through `failAt` with the path
 * of the entry, and the first one ends the check.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

std::string viewLabel(int number) {
    return "p" + std::to_string(number);
}

// Counts up from "p1" and stops at the first label that is missing or is not a room. With rooms at
// "p1" to "p3" and a zoom view at "p4" the result is three scenes, and a room at "p6" would not be
// found.
std::vector<const Scene*> roomScenes(const LevelPackage& package) {
    std::vector<const Scene*> rooms;
    for (int k = 1;; ++k) {
        const Scene* scene = package.scene(viewLabel(k));
        if (!scene || !isRoomRole(scene->role)) return rooms;
        rooms.push_back(scene);
    }
}

void checkRoomList(const LevelPackage& package) {
    const std::vector<const Scene*> scenes = roomScenes(package);
    // Equal sizes are settled first, so the loop can use one index for both lists.
    if (scenes.size() != package.rooms.size()) {
        failAt("rooms", "the scene list has " + std::to_string(scenes.size()) +
                            " rooms, the room list " + std::to_string(package.rooms.size()));
    }
    bool sideRooms = false;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        const Room& room = package.rooms[k];
        const std::string path = indexPath("rooms", k);
        if (room.label != scenes[k]->label) {
            failAt(joinPath(path, "label"),
                   "rooms are listed in scene order: expected " + inQuotes(scenes[k]->label));
        }
        if (room.side != (scenes[k]->role == SceneRole::SideRoom)) {
            failAt(joinPath(path, "side"), inQuotes(room.label) + (room.side ? " is not" : " is") +
                                               " a side room in the scene list");
        }
        // Once a side room has been seen, only side rooms may follow: row, row, side passes, while
        // row, side, row fails at the third entry.
        if (sideRooms && !room.side) {
            failAt(path, "the rooms of the row come before the side rooms");
        }
        sideRooms = sideRooms || room.side;
    }
}

// The view a hotspot opens must be a zoom view (or, in the arrow variant, a side room).
void requireOpenable(const PackageIndex& index, int number, const std::string& path) {
    const Scene& scene = index.requireScene(viewLabel(number), path);
    // A side room's role is not enough: the variant's traits must also allow side rooms, otherwise
    // the hotspot has to open a zoom view.
    const bool sideRoom =
        scene.role == SceneRole::SideRoom && traitsOf(index.package().variant).sideRooms;
    if (!isViewRole(scene.role) && !sideRoom) {
        failAt(path, inQuotes(scene.label) + " is not a zoom view: hotspots open zoom views");
    }
}

void requireHotspot(const PackageIndex& index, const Scene& room, int number,
                    const std::string& path) {
    const std::string name =
        std::string(index.package().traits().hotspotPrefix) + std::to_string(number);
    // The hotspot must be placed in the very room that arms it, under the variant's prefix
    // followed by the number.
    index.requirePlaced(room, name, path);
}

// Calls `check(room scene, number, path)` for every hotspot the rooms arm, each once;
// returns which room arms each number.
template <typename Check>
std::map<int, std::string> checkArmedHotspots(const PackageIndex& index, Check check) {
    const LevelPackage& package = index.package();
    std::map<int, std::string> armedBy;
    for (std::size_t r = 0; r < package.rooms.size(); ++r) {
        const Room& room = package.rooms[r];
        // Used without a null test, which holds because `checkRoomList` has matched each room's
        // label to a scene.
        const Scene& scene = *package.scene(room.label);
        for (std::size_t h = 0; h < room.hotspots.size(); ++h) {
            const int number = room.hotspots[h];
            const std::string path = indexPath(joinPath(indexPath("rooms", r), "hotspots"), h);
            // `emplace` keeps the first entry, so the message can name the room that armed the
            // number before. A number repeated within one room is refused as well.
            if (const auto [at, added] = armedBy.emplace(number, room.label); !added) {
                failAt(path, "hotspot " + std::to_string(number) + " is armed by " +
                                 inQuotes(at->second) + " already");
            }
            // The caller's check runs before the placement test, so a number that leads nowhere is
            // reported as such first.
            check(scene, number, path);
            requireHotspot(index, scene, number, path);
        }
    }
    return armedBy;
}

// Each rule sends back from one scene to one room. Its source must be a side room or a zoom view,
// its target may be a room of either sort, and a scene may have one rule at most.
void checkFixedBack(const PackageIndex& index) {
    const std::vector<FixedBack>& rules = index.package().backRule.fixed;
    std::set<std::string> scenes;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const std::string path = indexPath("back_rule.fixed", i);
        const Scene& from = index.requireGameScene(rules[i].scene, joinPath(path, "scene"));
        if (from.role != SceneRole::SideRoom && !isViewRole(from.role)) {
            failAt(joinPath(path, "scene"), "back shows on side rooms and zoom views only");
        }
        if (!scenes.insert(rules[i].scene).second) {
            failAt(joinPath(path, "scene"),
                   inQuotes(rules[i].scene) + " has a fixed target already");
        }
        if (!isRoomRole(index.requireGameScene(rules[i].target, joinPath(path, "target")).role)) {
            failAt(joinPath(path, "target"), "back leads to a room");
        }
    }
}

// Entry i, counted from 0, belongs to hotspot i + 1. With 6 and 9 in the array, hotspot 1 opens
// "p6" and hotspot 2 opens "p9". Each entry needs a room that arms its hotspot, and no two entries
// may open the same scene, so 6 and 6 fails at the second.
void checkZoomArray(const PackageIndex& index) {
    const std::vector<int>& zoomArray = index.package().zoomArray;
    const auto armedBy =
        checkArmedHotspots(index, [&](const Scene&, int number, const std::string& path) {
            if (number > static_cast<int>(zoomArray.size())) {
                failAt(path, "hotspot " + std::to_string(number) + " has no entry in zoomArray (" +
                                 std::to_string(zoomArray.size()) + " entries)");
            }
        });
    std::map<int, std::size_t> opened;
    for (std::size_t i = 0; i < zoomArray.size(); ++i) {
        const std::string path = indexPath("zoomArray", i);
        if (armedBy.count(static_cast<int>(i) + 1) == 0) {
            failAt(path, "no room arms hotspot " + std::to_string(i + 1));
        }
        requireOpenable(index, zoomArray[i], path);
        if (const auto [at, added] = opened.emplace(zoomArray[i], i); !added) {
            failAt(path, inQuotes(viewLabel(zoomArray[i])) + " is opened by hotspot " +
                             std::to_string(at->second + 1) + " already");
        }
    }
    // Fixed back targets are checked only with this form of navigation.
    checkFixedBack(index);
}

// The room (by its block of frames) whose zoom views include this frame, or empty.
std::string roomOfFrame(const LevelPackage& package, int frame) {
    // Both ends of a block count as inside, and the first block that holds the frame decides.
    for (const BackBlock& block : package.backRule.blocks) {
        if (frame >= block.firstFrame && frame <= block.lastFrame) return block.room;
    }
    return {};
}

// Hotspot pMc<k> opens "p<k>", which must be a zoom view of the room's own block.
void checkRoomHotspots(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    checkArmedHotspots(index, [&](const Scene& room, int number, const std::string& path) {
        // Must come before the next line, which uses the scene of that label without testing that
        // it exists.
        requireOpenable(index, number, path);
        const std::string owner = roomOfFrame(package, package.scene(viewLabel(number))->frame);
        // A view outside all blocks has an empty owner, which differs from the room's label, so it
        // fails here too.
        if (owner != room.label) {
            failAt(path, inQuotes(viewLabel(number)) + " is a view of " + inQuotes(owner) +
                             ", so " + inQuotes(room.label) + " cannot open it");
        }
    });
}

void checkViewLists(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    // One list per room is settled first, because the loop takes the room at the same index as the
    // list.
    if (package.viewLists.size() != package.rooms.size()) {
        failAt("view_lists", "one list per room: " + std::to_string(package.rooms.size()) +
                                 " rooms, " + std::to_string(package.viewLists.size()) + " lists");
    }
    std::map<int, std::string> listedIn;
    for (std::size_t k = 0; k < package.viewLists.size(); ++k) {
        // The path in a message uses the list's own name, so the second number of the first list
        // is reported under "bg1Array".
        const std::string list = "bg" + std::to_string(k + 1) + "Array";
        const Scene& room = *package.scene(package.rooms[k].label);
        for (std::size_t v = 0; v < package.viewLists[k].size(); ++v) {
            const int number = package.viewLists[k][v];
            const std::string path = indexPath(joinPath("view_lists", list), v);
            requireOpenable(index, number, path);
            // A view may stand in one list only, as `ViewLists::roomOf` takes the first list that
            // holds it to find the way back.
            if (const auto [at, added] = listedIn.emplace(number, list); !added) {
                failAt(path,
                       inQuotes(viewLabel(number)) + " is listed in " + at->second + " already");
            }
            requireHotspot(index, room, number, path);
        }
    }
}

// The number of usable tabs must equal the number of rooms, so five rooms are the most a tab-bar
// level can have. Which lock field is tested after that depends on the traits, and the other one
// is not looked at.
void checkRoomTabs(const LevelPackage& package) {
    const RoomTabs& tabs = package.roomTabs;
    constexpr int kTabs = 5;
    if (tabs.availBgs != static_cast<int>(package.rooms.size())) {
        failAt("room_tabs.availBgs",
               "one usable tab per room: " + std::to_string(package.rooms.size()) + " rooms");
    }
    if (tabs.availBgs > kTabs) failAt("room_tabs.availBgs", "the tab bar has 5 tabs");
    if (package.traits().tabLock == TabLock::BlockBgs) {
        // With three rooms the values 0 to 3 pass; 4 would lock a tab that leads to no room.
        if (tabs.blockBgs < 0 || tabs.blockBgs > tabs.availBgs) {
            failAt("room_tabs.blockBgs", "0 for no locked tab, else the number of a usable tab");
        }
        return;
    }
    // The flags cover the spare tabs too, so a level with three rooms still lists five. Entry 0
    // here is tab 1.
    if (tabs.blockArr.size() != kTabs)
        failAt("room_tabs.blockArr", "one lock flag for each of the 5 tabs");
    for (std::size_t k = 0; k < tabs.blockArr.size(); ++k) {
        if (tabs.blockArr[k] != 0 && tabs.blockArr[k] != 1) {
            failAt(indexPath("room_tabs.blockArr", k), "1 locks the tab, 0 leaves it open");
        }
    }
}

}  // namespace

void checkNavigation(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    // This has to stay first, since the checks below rely on each room having a scene.
    checkRoomList(package);
    // A variant without a tab lock setting skips the tab checks altogether.
    if (package.traits().tabLock != TabLock::None) checkRoomTabs(package);
    switch (package.traits().navigation) {
        case Navigation::ZoomArray:
            checkZoomArray(index);
            break;
        case Navigation::RoomHotspots:
            checkRoomHotspots(index);
            break;
        case Navigation::ViewLists:
            checkViewLists(index);
            break;
    }
}

}  // namespace runtime
