#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "shell/level_factory.h"
#include "shell/level_handle.h"

namespace shell::testing {

// What every fake level did, kept outside the levels so that it survives them.
struct LevelProbe {
    std::vector<std::string> requests;
    std::vector<std::filesystem::path> folders;
    int built = 0;
    int live = 0;
    int firstFrames = 0;
    int timerRuns = 0;
    int tweenCompletions = 0;
    int stageEvents = 0;
    int clipFrames = 0;
    int rootPresses = 0;

    // Everything that counts something the level runs.
    std::vector<int> activity() const {
        return {firstFrames, timerRuns, tweenCompletions, stageEvents, clipFrames, rootPresses};
    }
};

// A level that, on its first frame, starts one of everything a real level runs: a repeating
// and a one-shot timer, a tween with a completion, stage handlers, a drag and a sound, on a
// playing timeline that covers the stage. Its callbacks touch the level itself, so any that
// ran after unloading would be a use after free.
class FakeLevel final : public LevelHandle {
public:
    static constexpr platform::Millis kRepeat = 100;
    static constexpr platform::Millis kDelay = 700;
    static constexpr platform::Millis kTweenTime = 1000;

    FakeLevel(const LevelServices& services, const std::string& name, LevelProbe& probe,
              bool inputOff);
    ~FakeLevel() override { --probe_.live; }

    // The level's own state: 0 on every fresh load, one more per repeating timer run.
    int counter() const { return counter_; }
    platform::Clip& timeline() const { return *timeline_; }

private:
    void start();

    LevelProbe& probe_;
    std::shared_ptr<platform::Clip> timeline_;
    bool started_ = false;
    int counter_ = 0;
};

class FakeLevelFactory final : public LevelFactory {
public:
    LevelLoad load(const LevelRequest& request, const LevelServices& services) override;

    LevelProbe probe;
    // When set, every load fails with this text.
    std::optional<std::string> error;
    // Levels switch their own input off, as a level does while it animates.
    bool inputOff = false;
};

}  // namespace shell::testing
