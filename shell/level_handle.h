#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/event.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"
#include "shell/level_services.h"

namespace shell {

// One loaded level as the shell holds it: its display root and everything it runs on the
// shared engine. A level type derives from this and starts its timers, tweens and stage
// handlers through it, so that `unload` can end all of them at once.
class LevelHandle {
public:
    LevelHandle(const LevelServices& services, platform::DisplayPtr root);
    // Unloads, if that has not happened yet.
    virtual ~LevelHandle();
    LevelHandle(const LevelHandle&) = delete;
    LevelHandle& operator=(const LevelHandle&) = delete;

    // Shown inside the shell's level container; a clip root enters its first frame there.
    const platform::DisplayPtr& root() const { return root_; }
    const LevelServices& services() const { return services_; }
    platform::TimerScope& timers() { return timers_; }
    platform::TweenScope& tweens() { return tweens_; }

    // A handler on the shared stage that lives no longer than the level. Keys are the
    // level's own: they cannot clash with anyone else's handlers on the stage.
    void listenOnStage(platform::EventType type, std::string_view key, platform::Handler handler);
    void stopListeningOnStage(platform::EventType type, std::string_view key);

    // Ends everything the level started: its timers, its tweens, its stage handlers, a drag of
    // anything of it, and its sounds. Afterwards nothing of the level runs again.
    void unload();
    bool isUnloaded() const { return unloaded_; }

protected:
    // What a level type ends of its own on unload, beyond what it started through the handle.
    virtual void endLevel() {}

private:
    static std::string stageKey(std::string_view key);
    void stopDragOfLevel();

    LevelServices services_;
    platform::DisplayPtr root_;
    platform::TimerScope timers_;
    platform::TweenScope tweens_;
    std::vector<std::pair<platform::EventType, std::string>> stageListeners_;
    bool unloaded_ = false;
};

}  // namespace shell
