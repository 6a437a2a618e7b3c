#pragma once

#include <functional>

#include "runtime/level/scene_timeline.h"
#include "tools/play/player.h"

namespace play {

// Answers a script's questions about a level: the one it was given, or whichever level the
// shell shows at the moment.
class LevelSubject final : public Subject {
public:
    using Locate = std::function<runtime::SceneTimeline*()>;
    // `fallbackLabel` answers for the label when no level shows (the shell's menu).
    LevelSubject(Locate locate, std::function<std::string()> fallbackLabel = {})
        : locate_(std::move(locate)), fallbackLabel_(std::move(fallbackLabel)) {}

    std::string currentLabel() const override;
    std::optional<std::string> stateValue(std::string_view name) const override;
    std::vector<std::string> barItems() const override;

private:
    Locate locate_;
    std::function<std::string()> fallbackLabel_;
};

// The first scene timeline of a level on the stage, or null.
runtime::SceneTimeline* findLevelOnStage(platform::Stage& stage);

}  // namespace play
