#pragma once

#include "platform/display/clip.h"

namespace shell {

// The shell's own pause overlay: frame 1 hidden, frame 2 shown with its resume button
// `back_btn`. It dims the app and takes the presses meant for what lies beneath; it does not
// pause a loaded level.
class PauseOverlay final : public platform::Clip {
public:
    static constexpr int kHiddenFrame = 1;
    static constexpr int kShownFrame = 2;

    PauseOverlay();

    // Showing it while it shows changes nothing.
    void show() { gotoAndStop(kShownFrame); }
    bool isShown() const { return currentFrame() != kHiddenFrame; }

private:
    void armResume();
    void clk_fun();
};

}  // namespace shell
