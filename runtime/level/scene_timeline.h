#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "runtime/level/level_context.h"
#include "runtime/level/variant.h"
#include "runtime/state/state_store.h"

namespace runtime {

// The level's scene timeline: its scenes are frames, and the runtime's fields and operations
// live on it. One per loaded level; it owns the level's state store, timers and tweens, so
// everything of a level ends with it.
class SceneTimeline : public platform::Clip {
public:
    SceneTimeline(LevelContext& context, Variant variant, int totalFrames);
    ~SceneTimeline() override;

    Variant variant() const { return variant_; }
    StateStore& Var() { return var_; }
    const StateStore& Var() const { return var_; }
    LevelContext& context() const { return context_; }
    platform::TimerScope& timers() { return timers_; }
    platform::TweenScope& tweens() { return tweens_; }
    // An interface instance or scene object on the timeline, by instance name or dotted path.
    platform::DisplayObject* instance(std::string_view path) const { return findByPath(path); }
    platform::Clip* clipInstance(std::string_view path) const;

    // Black fade: input off, 0.3 s to black, hold 0.1 s, 0.3 s back; the scene changes to
    // `label` 301 ms after the start, behind the black.
    void goto_fun(std::string label);
    // The input gate: one switch for the whole level; the last call wins.
    void mouse_disable_fun();
    void mouse_enable_fun();
    bool inputOn() const { return mouseEnabled(); }

    void timer_fun();
    void pause_fun();
    void mute_fun();
    // Plays a library sound once; nothing while the level is muted.
    void playSound(std::string_view name);
    void goto_walk_fun();
    // Stops every sound of the app, as the level does on mute, pause and level end.
    void stopAllSounds();

    // Runtime fields of the scene timeline.
    int soundStatus = 1;
    long long timeCount = 0;
    platform::TimerHandle timerInt;
    std::string min;
    std::string sec;
    bool gameEnd = false;

private:
    void black_fun();
    void black_in_fun();
    void black_wait_fun();
    void black_out_fun();
    void fadeBlackTo(double alpha, platform::Millis duration, void (SceneTimeline::*next)());
    void showMuteIcon(int frame);

    LevelContext& context_;
    Variant variant_;
    StateStore var_;
    platform::TimerScope timers_;
    platform::TweenScope tweens_;
};

}  // namespace runtime
