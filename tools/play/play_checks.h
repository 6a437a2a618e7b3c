#pragma once

#include <string>
#include <vector>

#include "platform/host/engine.h"
#include "runtime/package/package.h"

namespace runtime {
class SceneTimeline;
}

namespace play {

// What runs on the shared engine: compared between a fresh level and one played again.
struct RunningCounts {
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t stageListeners = 0;

    bool operator==(const RunningCounts&) const = default;
};

RunningCounts runningCounts(platform::Engine& engine);
std::string describe(const RunningCounts& counts);

// The scenes that frame every play of a level, and the one its exit clip stands in.
struct PlayScenes {
    std::string title;
    std::string end;
    std::string exit;

    explicit PlayScenes(const runtime::LevelPackage& package);
};

// What must hold of one level instance from one play to the next, watched input by input:
// one level end per play, after its exit scene showed; only play again leaves the end
// screen, for the title, with every field of `Var` at its initial value and the bar empty;
// silence while muted.
class PlayChecks {
public:
    // `level` as it stands when the watch begins; what came before is taken to be sound.
    PlayChecks(PlayScenes scenes, const runtime::SceneTimeline& level);

    void before(const runtime::SceneTimeline& level);
    // `played`: the sounds asked for during the input.
    void after(runtime::SceneTimeline& level, const std::vector<std::string>& played,
               std::vector<std::string>& broken);

    // The last input left the end screen by play again.
    bool playedAgain() const { return playedAgain_; }
    // The last input ended the level.
    bool ended() const { return ended_; }

private:
    void checkSilence(const runtime::SceneTimeline& level, const std::vector<std::string>& played,
                      std::vector<std::string>& broken) const;
    void checkFreshPlay(runtime::SceneTimeline& level, std::vector<std::string>& broken) const;

    PlayScenes scenes_;
    std::string label_;
    bool muted_ = false;
    bool exitSeen_ = true;
    bool playedAgain_ = false;
    bool ended_ = false;
};

}  // namespace play
