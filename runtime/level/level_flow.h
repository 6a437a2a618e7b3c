#pragma once

#include <vector>

#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"

namespace runtime {

class SceneTimeline;

// The start and end of a play: title, instructions and set-up scenes, Init and Main, the
// level end with its score, the end screen and play again.
class LevelFlow {
public:
    explicit LevelFlow(SceneTimeline& level);
    ~LevelFlow();

    // Scene scripts of the fixed scenes.
    void enterTitle();
    void enterInstructions();
    void enterSetup();
    void enterEnd();

    void Init();
    void Main();
    void gover_fun();
    void removeAllFun();
    // The exit clip's end frame: the level end `delayMs` later, for this play only.
    void scheduleLevelEnd(platform::Millis delayMs);
    // Unload: the play's timers and the stage handlers end.
    void shutDown();
    // A timer of the current play (see LevelOperations::afterInPlay).
    platform::TimerHandle afterInPlay(platform::Millis delay, std::function<void()> callback);
    void cancelInPlay(platform::TimerHandle timer);

private:
    void startBgFun();
    void instBgFun();
    void goverBgFun();
    void goto_play();
    void goto_links();
    void goto_nexts();
    void goto_again();
    void wireOptions();
    void addStageHandlers();
    void removeStageHandlers();
    void stopDragOfHeldItem();
    void buildGlow();
    void resetBarFields();
    void startClock();
    // Play-scoped timers die at every set-up, play again and unload, so a level end
    // scheduled in one play can never end the next.
    void newPlay();

    SceneTimeline& level_;
    platform::Stage* stage_ = nullptr;
    std::unique_ptr<platform::TimerScope> play_;
};

}  // namespace runtime
