#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "platform/timing/scheduler.h"
#include "runtime/package/kind_catalog.h"
#include "runtime/package/package.h"

namespace runtime {
class SceneTimeline;
}

namespace play {

// The bar's strip as the level shows it now. The bar's own pointer to it is only renewed
// at the next set-up, so after a level end it names a strip that is gone.
platform::Container* liveStrip(const runtime::SceneTimeline& level);

// What must hold of a level after any input, worked out from the level's own rules.
class LevelInvariants {
public:
    LevelInvariants(const runtime::LevelPackage& package, const runtime::KindCatalog& kinds);

    // One text per broken invariant. `settled`: no input came for long enough that every
    // animation and timer of the last input has run out.
    std::vector<std::string> check(runtime::SceneTimeline& level, bool settled) const;

    const std::set<std::string>& items() const { return items_; }
    // The item's taken flag is set.
    bool isTaken(const runtime::SceneTimeline& level, const std::string& item) const;
    // Long enough for the slowest chain one input starts in this level: its longest reveal,
    // the level-end delay and the end screen's fade.
    platform::Millis settleTime() const { return settleTime_; }
    // The scene of the clip whose end frame ends the level.
    const std::string& exitScene() const { return exitScene_; }

private:
    // A close rule's step that takes `item` out of the bar when the close-up `label` closes
    // with `when` holding (or, for an `otherwise` step, not holding).
    struct CloseRemoval {
        std::string label;
        std::vector<runtime::Condition> when;
        bool whenHolds = true;
    };

    void noteDropRules(const runtime::LevelPackage& package);
    void noteCloseRules(const runtime::LevelPackage& package);
    void noteConsumeCases(const runtime::LevelPackage& package);
    void noteKinds(const runtime::LevelPackage& package, const runtime::KindCatalog& kinds);
    void noteKind(const runtime::Element& element, const runtime::KindCatalog& kinds);
    bool usedUp(runtime::SceneTimeline& level, const std::string& item) const;
    void checkNoItemTwice(runtime::SceneTimeline& level, std::vector<std::string>& broken) const;
    void checkSlots(runtime::SceneTimeline& level, bool settled,
                    std::vector<std::string>& broken) const;
    void checkTakenItemsInBar(runtime::SceneTimeline& level,
                              std::vector<std::string>& broken) const;

    std::set<std::string> items_;
    std::set<std::string> takenFlagged_;
    // Item -> a flag whose setting means the item has been used up: its hit flag, or the
    // solved flag of a lock that takes it.
    std::multimap<std::string, std::string> usedUpFlags_;
    std::multimap<std::string, CloseRemoval> closeRemovals_;
    // Items a close-up trigger takes out of the bar when pressed, leaving no flag behind.
    std::set<std::string> consumedOnPress_;
    int longestReveal_ = 0;
    platform::Millis settleTime_ = 0;
    std::string exitScene_;
};

}  // namespace play
