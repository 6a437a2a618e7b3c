/*
 * Shows and hides itself by jumping between an empty frame and a covering one, so the current
 * frame is the only record of its state. The shown frame's script gives the resume button its
 * listener, which jumps back to the hidden frame.
 */
#include "shell/pause_overlay.h"

#include "platform/display/stage.h"
#include "shell/looks.h"

namespace shell {

PauseOverlay::PauseOverlay() : Clip("pauseMclip", 2) {
    constexpr platform::Rect kWholeStage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    place(kShownFrame, kShownFrame,
          [] { return looks::shade("pause_bg", kWholeStage, looks::kShadeColor); });
    place(kShownFrame, kShownFrame, [] {
        return looks::text("pause_txt", {200, 140, 400, 60}, "Paused", 40, looks::kTitleColor);
    });
    place(kShownFrame, kShownFrame, [] {
        return looks::button("back_btn", {400, 290}, 200, 70, "Resume", looks::ButtonArt::Gold);
    });
    // Without this stop the clip would play on into the shown frame by itself.
    setFrameScript(kHiddenFrame, [this] { stop(); });
    setFrameScript(kShownFrame, [this] {
        stop();
        armResume();
    });
}

void PauseOverlay::armResume() {
    if (platform::DisplayObject* resume = childByName("back_btn"))
        resume->addListener(platform::EventType::Click, "clk_fun",
                            [this](const platform::Event&) { clk_fun(); });
}

void PauseOverlay::clk_fun() {
    gotoAndStop(kHiddenFrame);
}

}  // namespace shell
