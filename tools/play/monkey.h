#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/log/logger.h"
#include "runtime/kinds/kind_registry.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/package.h"
#include "tools/play/script.h"

namespace play {

// What must hold of a level after any input, worked out from the level's own rules.
class LevelInvariants {
public:
    explicit LevelInvariants(const runtime::LevelPackage& package);

    // One text per broken invariant. `settled`: no input came for long enough that every
    // animation and timer of the last input has run out.
    std::vector<std::string> check(runtime::SceneTimeline& level, bool settled) const;

    const std::set<std::string>& items() const { return items_; }

private:
    // A close rule's step that takes `item` out of the bar when the close-up `label` closes
    // with `when` holding (or, for an `otherwise` step, not holding).
    struct CloseRemoval {
        std::string label;
        std::vector<runtime::Condition> when;
        bool whenHolds = true;
    };

    bool usedUp(runtime::SceneTimeline& level, const std::string& item) const;
    void checkNoItemTwice(runtime::SceneTimeline& level, std::vector<std::string>& broken) const;
    void checkSlots(runtime::SceneTimeline& level, bool settled,
                    std::vector<std::string>& broken) const;
    void checkTakenItemsInBar(runtime::SceneTimeline& level,
                              std::vector<std::string>& broken) const;

    std::set<std::string> items_;
    std::set<std::string> takenFlagged_;
    // Flags that mark an item used up once set: its drop rules' hit flags, the solved flag of
    // a lock that uses it up.
    std::multimap<std::string, std::string> hitFlags_;
    std::multimap<std::string, CloseRemoval> closeRemovals_;
};

struct MonkeyRun {
    std::uint64_t seed = 1;
    int steps = 1000;
    std::string level = "Game1";
    // A script of the level (its walkthrough) whose first commands, as many as the seed
    // says, are played before the random input, so that runs start deep in the level too.
    std::optional<Script> prelude;
};

struct MonkeyResult {
    // One line per violation, naming the seed, the step and the input that came before it;
    // a violation that stays broken is reported once.
    std::vector<std::string> violations;
    // Set when the level could not be started at all.
    std::string error;
    // How many commands of the prelude were played first.
    std::size_t preludeCommands = 0;
    std::set<std::string> labelsSeen;
    std::set<std::string> itemsTaken;
};

// Plays the level `run.level` of the asset folder (after a part of the prelude, if there is
// one) with seeded random input: presses at
// random points and on random visible objects, drags of bar items toward random objects,
// pointer moves and leaves, and time steps of 0 to 2000 ms, checking the level's invariants
// after every step and again after every pause long enough for the level to settle. The
// same seed on the same build gives the same run.
MonkeyResult runMonkey(const MonkeyRun& run, const runtime::KindRegistry& kinds,
                       const std::filesystem::path& assetFolder, platform::Logger& logger);

}  // namespace play
