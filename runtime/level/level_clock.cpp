/*
 * Counts a play's seconds on a repeating timer and keeps the formatted time, whole and split, for
 * display.
 */
#include "runtime/level/level_clock.h"

#include "platform/display/text_field.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/state/score.h"

namespace runtime {

void LevelClock::start(platform::TimerScope& play) {
    timerInt_ = play.every(kTickInterval, [this] { timer_fun(); });
}

void LevelClock::stop(platform::TimerScope& play) {
    play.cancel(timerInt_);
}

void LevelClock::reset() {
    timeCount_ = 0;
    min_.clear();
    sec_.clear();
}

void LevelClock::timer_fun() {
    // A tick during a pause is dropped, not made up later, so paused time never enters the score.
    if (level_.Var().flag("Pause")) return;
    if (level_.traits().clockStopsAtLevelEnd && level_.gameEnd()) return;
    ++timeCount_;
    const std::string text = clockText(timeCount_);
    const auto colon = text.find(':');
    // A text of 2:05, for instance, has its colon at index 1, giving min_ 2 and sec_ 05.
    min_ = text.substr(0, colon);
    sec_ = text.substr(colon + 1);
    if (platform::DisplayObject* clock = level_.instance("time_txt"))
        if (platform::TextField* field = clock->asTextField()) field->setText(text);
}

}  // namespace runtime
