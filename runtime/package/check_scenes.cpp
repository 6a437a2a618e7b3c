/*
 * Checks a level package's variable list and scene list against what its variant demands, and
 * reports a failure with the path of the offending field. checkStore looks at the variables.
 * checkScenes first rules out shared frames and labels, then places the title, instructions,
 * set-up and end screens, and then sorts the game scenes by frame into a list of indices. That
 * list feeds the label check and one of two frame checks, chosen by the variant's layout. The
 * order matters, because later steps rely on a non-empty list, distinct frames and rooms standing
 * first.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

std::string scenePath(std::size_t index, std::string_view field) {
    return joinPath(indexPath("scenes", index), field);
}

struct RuntimeMember {
    const char* name;
    VarType type;
};

// The entry with the wanted name decides: the right type returns, a wrong one fails on its "type"
// field. Leaving the loop means that no entry has the name, which is reported on the whole list.
// Variables beyond the required ones are not looked at.
void requireMember(const LevelPackage& package, const RuntimeMember& member) {
    for (std::size_t i = 0; i < package.var.size(); ++i) {
        if (package.var[i].name != member.name) continue;
        if (package.var[i].type == member.type) return;
        failAt(joinPath(indexPath("Var", i), "type"),
               inQuotes(member.name) + " is a " + nameOf(member.type) + " in the " +
                   std::string(package.traits().name) + " variant");
    }
    failAt("Var",
           "missing runtime member " + inQuotes(member.name) + " (" + nameOf(member.type) + ")");
}

// The scenes of one role other than the game scenes: exactly one each.
std::size_t onlySceneOf(const LevelPackage& package, SceneRole role, const char* what) {
    // The scene count stands for "none found yet", since no valid index reaches it.
    std::size_t found = package.scenes.size();
    for (std::size_t i = 0; i < package.scenes.size(); ++i) {
        if (package.scenes[i].role != role) continue;
        // The later of two scenes with the role is the one reported.
        if (found != package.scenes.size())
            failAt(scenePath(i, "role"), std::string("a second ") + what);
        found = i;
    }
    // Callers use the result to index the scene list, so the marker value must not be returned.
    if (found == package.scenes.size()) failAt("scenes", std::string("no ") + what);
    return found;
}

void requireFrame(const LevelPackage& package, std::size_t index, int frame, const char* what) {
    if (package.scenes[index].frame == frame) return;
    failAt(scenePath(index, "frame"), std::string(what) + " sits on frame " +
                                          std::to_string(frame) + " in the " +
                                          std::string(package.traits().name) + " variant");
}

void requireLabel(const LevelPackage& package, std::size_t index, const char* label,
                  const char* what) {
    if (package.scenes[index].label == label) return;
    failAt(scenePath(index, "label"), std::string(what) + " carries the label " + inQuotes(label));
}

// Frames are compared across all scenes, whatever their role. The sort in gameScenesByFrame then
// has no ties, and each game scene gets one definite position.
void checkUnique(const LevelPackage& package) {
    std::map<int, std::size_t> frames;
    std::map<std::string, std::size_t> labels;
    for (std::size_t i = 0; i < package.scenes.size(); ++i) {
        const Scene& scene = package.scenes[i];
        if (const auto [at, added] = frames.emplace(scene.frame, i); !added) {
            failAt(scenePath(i, "frame"), "frame " + std::to_string(scene.frame) +
                                              " already holds scenes[" +
                                              std::to_string(at->second) + "]");
        }
        // Scenes without a label are not entered in the map, so several of them do not count as
        // duplicates.
        if (scene.label.empty()) continue;
        if (const auto [at, added] = labels.emplace(scene.label, i); !added) {
            failAt(scenePath(i, "label"), "duplicate label " + inQuotes(scene.label) +
                                              " (also scenes[" + std::to_string(at->second) + "])");
        }
    }
}

// Game scenes in frame order, as indices into the scene list.
std::vector<std::size_t> gameScenesByFrame(const LevelPackage& package) {
    std::vector<std::size_t> game;
    for (std::size_t i = 0; i < package.scenes.size(); ++i) {
        if (isGameRole(package.scenes[i].role)) game.push_back(i);
    }
    // Sorts indices rather than scenes, so failures can still name the position in the package.
    // Scenes may be listed in any order: frames 7, 5, 6 at indices 0, 1, 2 give 1, 2, 0.
    std::sort(game.begin(), game.end(), [&](std::size_t a, std::size_t b) {
        return package.scenes[a].frame < package.scenes[b].frame;
    });
    return game;
}

void checkGameLabels(const LevelPackage& package, const std::vector<std::size_t>& game) {
    // Reads the first element, so the list must not be empty; checkScenes makes sure of that
    // before the call.
    if (!isRoomRole(package.scenes[game.front()].role)) {
        failAt(scenePath(game.front(), "role"), "the first game scene is a room");
    }
    bool pastRooms = false;
    for (std::size_t k = 0; k < game.size(); ++k) {
        const Scene& scene = package.scenes[game[k]];
        // k counts from 0 and labels from 1, so the third game scene by frame must be "p3",
        // wherever it stands in the scene list.
        const std::string expected = "p" + std::to_string(k + 1);
        if (scene.label != expected) {
            failAt(scenePath(game[k], "label"),
                   "game scenes carry \"p1\", \"p2\", ... in frame order: expected " +
                       inQuotes(expected));
        }
        if (scene.role == SceneRole::SideRoom && !traitsOf(package.variant).sideRooms) {
            failAt(scenePath(game[k], "role"), "side rooms belong to the arrow variant");
        }
        // Once set, the mark stays set, so a room after any other game scene fails: room, room,
        // close-up passes, while room, close-up, room fails on the third. checkTabBlocks relies on
        // this when it counts the leading rooms.
        if (!isRoomRole(scene.role)) pastRooms = true;
        if (pastRooms && isRoomRole(scene.role)) {
            failAt(scenePath(game[k], "role"), "rooms come before the other game scenes");
        }
    }
}

void checkConsecutive(const LevelPackage& package, const std::vector<std::size_t>& game) {
    const VariantTraits& traits = package.traits();
    for (std::size_t k = 0; k < game.size(); ++k) {
        // With a first game frame of 5, "p1" belongs on 5 and "p3" on 5 + 2 = 7. The message
        // counts from 1 instead, so it gives the base as 4, and 4 + 3 is again 7.
        const int expected = traits.firstGameFrame + static_cast<int>(k);
        if (package.scenes[game[k]].frame == expected) continue;
        failAt(scenePath(game[k], "frame"), inQuotes(package.scenes[game[k]].label) +
                                                " belongs on frame " + std::to_string(expected) +
                                                ": the " + std::string(traits.name) +
                                                " variant puts \"p<k>\" on frame " +
                                                std::to_string(traits.firstGameFrame - 1) + " + k");
    }
}

// A run of game scenes after the rooms on consecutive frames, both end frames included. firstIndex
// points into the package's scene list, not into the sorted game list, so that it can be used in a
// path.
struct Block {
    std::size_t firstIndex;
    int firstFrame;
    int lastFrame;
    bool closeUps;
};

// Tab-bar layout: rooms from the first game frame, then blocks of consecutive frames, one
// empty frame after the rooms and between two blocks.
std::vector<Block> tabBlocks(const LevelPackage& package, const std::vector<std::size_t>& game,
                             std::size_t rooms) {
    const VariantTraits& traits = package.traits();
    std::vector<Block> blocks;
    // The frame of the game scene handled last. The starting 0 is not compared with anything,
    // because the first game scene is a room and sets it.
    int previous = 0;
    for (std::size_t k = 0; k < game.size(); ++k) {
        const Scene& scene = package.scenes[game[k]];
        const std::string path = scenePath(game[k], "frame");
        if (k < rooms) {
            const int expected = traits.firstGameFrame + static_cast<int>(k);
            if (scene.frame != expected) {
                failAt(path, "room " + inQuotes(scene.label) + " belongs on frame " +
                                 std::to_string(expected) +
                                 ": the rooms sit on consecutive frames from frame " +
                                 std::to_string(traits.firstGameFrame));
            }
        } else if (k == rooms || scene.frame == previous + 2) {
            // With rooms on frames 5 and 6, frame 7 stays empty and the first block starts on 8.
            // Views on 8, 9 and 10 form one block; after 10, frame 11 would continue it, 12 starts
            // the next block, and 13 fails.
            if (k == rooms && scene.frame != previous + 2) {
                failAt(path, "the first block of views starts on frame " +
                                 std::to_string(previous + 2) +
                                 ", one empty frame after the rooms");
            }
            // The first view fixes the block's kind. Its frame is also the last one until another
            // view extends the block.
            blocks.push_back({game[k], scene.frame, scene.frame, scene.role == SceneRole::CloseUp});
        } else if (scene.frame == previous + 1) {
            // A block exists by now, because the first scene after the rooms went through the
            // branch above.
            Block& block = blocks.back();
            if (block.closeUps != (scene.role == SceneRole::CloseUp)) {
                failAt(scenePath(game[k], "role"),
                       "a block holds the zoom views of one room or the item close-ups, not both");
            }
            block.lastFrame = scene.frame;
        } else {
            failAt(path, "expected frame " + std::to_string(previous + 1) + " (same block) or " +
                             std::to_string(previous + 2) + " (next block, after one empty frame)");
        }
        previous = scene.frame;
    }
    // Written as b + 1 < size because size - 1 would wrap around for an empty list. A close-up
    // block with another block after it fails, and the failure is placed on the first scene of
    // that following block.
    for (std::size_t b = 0; b + 1 < blocks.size(); ++b) {
        if (blocks[b].closeUps) {
            failAt(scenePath(blocks[b + 1].firstIndex, "frame"),
                   "the item close-ups form the last block");
        }
    }
    return blocks;
}

void checkTabBlocks(const LevelPackage& package, const std::vector<std::size_t>& game) {
    // Counting the leading rooms finds all of them, since checkGameLabels has rejected a room
    // further on.
    std::size_t rooms = 0;
    while (rooms < game.size() && isRoomRole(package.scenes[game[rooms]].role)) ++rooms;
    std::vector<Block> blocks = tabBlocks(package, game, rooms);
    // The item close-ups belong to no room, so their block is left out of the comparison with the
    // back rule. tabBlocks allows such a block only at the end, so removing one is enough.
    if (!blocks.empty() && blocks.back().closeUps) blocks.pop_back();
    const std::vector<BackBlock>& back = package.backRule.blocks;
    // Two rooms with zoom views on 8 to 10 and 12 to 13 and close-ups on 15 to 16 give three
    // blocks, two after the removal, and the back rule must list two. Equal sizes let the loop
    // below use one index for rooms, blocks and back rule.
    if (blocks.size() != rooms || back.size() != rooms) {
        failAt("back_rule.blocks", "one block of zoom views per room: the scene list has " +
                                       std::to_string(blocks.size()) + " blocks, the back rule " +
                                       std::to_string(back.size()) + ", for " +
                                       std::to_string(rooms) + " rooms");
    }
    for (std::size_t b = 0; b < rooms; ++b) {
        const std::string path = indexPath("back_rule.blocks", b);
        // Blocks are matched to rooms by order alone: the first block belongs to the first room by
        // frame, the second to the second.
        const std::string& room = package.scenes[game[b]].label;
        if (back[b].room != room)
            failAt(joinPath(path, "room"),
                   "block " + std::to_string(b + 1) + " belongs to " + inQuotes(room));
        // The back rule repeats the frame range, and both ends must agree with the range found in
        // the scene list.
        if (back[b].firstFrame != blocks[b].firstFrame ||
            back[b].lastFrame != blocks[b].lastFrame) {
            failAt(path, "the views of " + inQuotes(room) + " run from frame " +
                             std::to_string(blocks[b].firstFrame) + " to " +
                             std::to_string(blocks[b].lastFrame));
        }
    }
}

}  // namespace

// Duplicates are ruled out first, so requireMember can stop at the first entry that has the name.
void checkStore(const LevelPackage& package) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < package.var.size(); ++i) {
        if (const auto [at, added] = seen.emplace(package.var[i].name, i); !added) {
            failAt(joinPath(indexPath("Var", i), "name"),
                   "duplicate field " + inQuotes(package.var[i].name) + " (also Var[" +
                       std::to_string(at->second) + "])");
        }
    }
    const VariantTraits& traits = package.traits();
    requireMember(package, {"Pause", VarType::Boolean});
    requireMember(package, {"gameScore", VarType::Number});
    // The variant decides whether this member holds a label or a frame number, and its type
    // follows from that.
    requireMember(package, {"cframe", traits.labelCframe ? VarType::String : VarType::Number});
    if (traits.usesCframe1) requireMember(package, {"cframe1", VarType::Number});
}

void checkScenes(const LevelPackage& package) {
    checkUnique(package);
    const VariantTraits& traits = package.traits();
    const std::size_t title = onlySceneOf(package, SceneRole::Title, "title screen");
    requireFrame(package, title, 1, "the title screen");
    requireLabel(package, title, "start", "the title screen");
    const std::size_t instructions =
        onlySceneOf(package, SceneRole::Instructions, "instructions screen");
    requireFrame(package, instructions, traits.instructionsFrame, "the instructions screen");
    const std::size_t setup = onlySceneOf(package, SceneRole::Setup, "set-up scene");
    requireFrame(package, setup, traits.setupFrame, "the set-up scene");
    requireLabel(package, setup, "init", "the set-up scene");
    // Only the label can be checked at this point; the frame depends on the last game scene, which
    // is found below.
    const std::size_t end = onlySceneOf(package, SceneRole::End, "end screen");
    requireLabel(package, end, "gover", "the end screen");

    const std::vector<std::size_t> game = gameScenesByFrame(package);
    // The label check reads the first game scene and the end-screen check reads the last, so an
    // empty list must stop here.
    if (game.empty()) failAt("scenes", "no room");
    checkGameLabels(package, game);
    if (traits.layout == GameLayout::Consecutive) {
        checkConsecutive(package, game);
    } else {
        checkTabBlocks(package, game);
    }
    // The list is in frame order, so its last entry has the highest frame.
    const int lastGame = package.scenes[game.back()].frame;
    // If the last game scene is on frame 20, a variant with this trait needs the end screen on
    // exactly 21; any other accepts every frame above 20.
    if (traits.endFollowsLastGameScene) {
        requireFrame(package, end, lastGame + 1, "the end screen, after the last game scene,");
    } else if (package.scenes[end].frame <= lastGame) {
        failAt(scenePath(end, "frame"), "the end screen comes after the last game scene (frame " +
                                            std::to_string(lastGame) + ")");
    }
}

}  // namespace runtime
