#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace runtime {

class SceneTimeline;

// The walkthrough panel `walk`: the level's walkthrough text behind the mask `window`,
// scrolled by dragging `thumb` along `track`. Positions are in the panel's own coordinates.
class WalkthroughPanel {
public:
    static constexpr double kInView = 0;
    static constexpr double kOutOfView = -850;

    WalkthroughPanel(SceneTimeline& level, std::string text)
        : level_(level), text_(std::move(text)) {}
    ~WalkthroughPanel();
    WalkthroughPanel(const WalkthroughPanel&) = delete;
    WalkthroughPanel& operator=(const WalkthroughPanel&) = delete;

    // The panel's first frame: the text, the scroll arithmetic, the mask and the handlers.
    void wire(platform::Clip& panel);
    void thumb_onMouseDown(const platform::Event& press);
    void stage_onMouseMove(const platform::Event& move);
    void stage_onMouseUp();
    void closeBtnFunc();
    // Unload: a drag under way ends with the level.
    void stopListening();

    double topLimit = 0;
    double thumbRange = 0;
    double bottomLimit = 0;
    double contentRange = 0;
    double scrollPercent = 0;
    double yOffset = 0;

private:
    platform::DisplayObject* part(const char* name) const;
    double pointerY(const platform::Event& event) const;

    SceneTimeline& level_;
    std::string text_;
    std::weak_ptr<platform::DisplayObject> panel_;
    platform::Stage* stage_ = nullptr;
};

}  // namespace runtime
