#pragma once

#include <functional>
#include <memory>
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
    // Set by gover_fun, cleared by the next set-up.
    bool gameEnd() const { return gameEnd_; }
    void removeAllFun();
    // The exit clip's end frame: the level end `delayMs` later, for this play only.
    void scheduleLevelEnd(platform::Millis delayMs);
    // A timer of this play only; none outside a play.
    platform::TimerHandle afterInPlay(platform::Millis delay, std::function<void()> callback);
    // Unload: the play's timers and the stage handlers end.
    void shutDown();

private:
    void startBgFun();
    void instBgFun();
    void goverBgFun();
    void goto_play();
    void goto_links();
    void goto_nexts();
    void goto_again();
    // The next and play-again buttons' way to their scene.
    void goToFlowScene(const char* label);
    void wireOptions();
    void addStageHandlers();
    void removeStageHandlers();
    void stopDragOfHeldItem();
    void buildGlow();
    void resetBarFields();
    void showFirstScene();
    // Play-scoped timers die at every set-up, play again and unload, so a level end
    // scheduled in one play can never end the next.
    void newPlay();

    SceneTimeline& level_;
    platform::Stage* stage_ = nullptr;
    std::unique_ptr<platform::TimerScope> play_;
    bool gameEnd_ = false;
};

}  // namespace runtime
