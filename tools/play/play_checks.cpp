#include "tools/play/play_checks.h"

#include "runtime/level/inventory_bar.h"
#include "runtime/level/pause_and_mute.h"
#include "runtime/level/scene_timeline.h"

namespace play {

namespace {

// What a recording sound logs for a stop, which is no sound.
constexpr const char* kStopAll = "<stop all>";

std::string labelOf(const runtime::LevelPackage& package, runtime::SceneRole role) {
    for (const runtime::Scene& scene : package.scenes)
        if (scene.role == role) return scene.label;
    return "";
}

}  // namespace

RunningCounts runningCounts(platform::Engine& engine) {
    return {engine.scheduler().pendingCount(), engine.tweener().runningCount(),
            engine.stage().listenerCount()};
}

std::string describe(const RunningCounts& counts) {
    return std::to_string(counts.timers) + " timers, " + std::to_string(counts.tweens) +
           " tweens, " + std::to_string(counts.stageListeners) + " stage listeners";
}

PlayScenes::PlayScenes(const runtime::LevelPackage& package)
    : title(labelOf(package, runtime::SceneRole::Title)),
      end(labelOf(package, runtime::SceneRole::End)),
      exit(package.endTrigger.scene) {}

PlayChecks::PlayChecks(PlayScenes scenes, const runtime::SceneTimeline& level)
    : scenes_(std::move(scenes)), label_(level.currentLabel()) {}

void PlayChecks::before(const runtime::SceneTimeline& level) {
    label_ = level.currentLabel();
    muted_ = level.pauseAndMute().muted();
    playedAgain_ = false;
    ended_ = false;
}

void PlayChecks::after(runtime::SceneTimeline& level, const std::vector<std::string>& played,
                       std::vector<std::string>& broken) {
    checkSilence(level, played, broken);
    const std::string& now = level.currentLabel();
    if (now == scenes_.exit) exitSeen_ = true;
    if (now == label_) return;
    if (now == scenes_.end) {
        // A second end of one play would come back here without the title between: a
        // play again that did not lead to the title says so, and a stale end timer of the
        // play before ends a play that never reached the exit.
        ended_ = true;
        if (!exitSeen_)
            broken.push_back("the level ended in a play that never showed its exit scene " +
                             scenes_.exit);
    } else if (label_ == scenes_.end) {
        playedAgain_ = true;
        exitSeen_ = false;
        checkFreshPlay(level, broken);
    }
}

// A mute that lasted the whole input let no sound through; one toggled within it may have.
void PlayChecks::checkSilence(const runtime::SceneTimeline& level,
                              const std::vector<std::string>& played,
                              std::vector<std::string>& broken) const {
    if (!muted_ || !level.pauseAndMute().muted()) return;
    for (const std::string& sound : played)
        if (sound != kStopAll) broken.push_back("sound '" + sound + "' played while muted");
}

void PlayChecks::checkFreshPlay(runtime::SceneTimeline& level,
                                std::vector<std::string>& broken) const {
    if (level.currentLabel() != scenes_.title)
        broken.push_back("the end screen led to " + level.currentLabel() + ", not the title " +
                         scenes_.title);
    runtime::StateStore initial = level.Var();
    initial.resetVar();
    for (const std::string& name : initial.names()) {
        const auto now = level.Var().describe(name);
        const auto fresh = initial.describe(name);
        if (now != fresh)
            broken.push_back("after play again Var." + name + " is " + now.value_or("?") +
                             ", not its initial " + fresh.value_or("?"));
    }
    if (!level.bar().items().empty())
        broken.push_back("after play again the bar holds " +
                         std::to_string(level.bar().items().size()) + " items");
}

}  // namespace play
