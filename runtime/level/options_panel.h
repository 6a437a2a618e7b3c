#pragma once

#include "platform/display/clip.h"

namespace runtime {

class SceneTimeline;

// The options panel `walkBg`, dropped in by the walkthrough button: its close button sends it
// back up, its text button sends it up and slides the walkthrough panel in.
class OptionsPanel {
public:
    static constexpr double kInView = 0;
    static constexpr double kOutOfView = -500;

    explicit OptionsPanel(SceneTimeline& level) : level_(level) {}

    // The panel's first frame.
    void wire(platform::Clip& panel);
    void closeFunc();
    void textFunc();

private:
    void slideOut();

    SceneTimeline& level_;
};

}  // namespace runtime
