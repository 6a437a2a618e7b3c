#pragma once

#include <string>

#include "kinds/kind_clip.h"

namespace kinds {

// An animation that plays once, the first time it is shown, and from then on shows only its
// last picture. It takes no input and never touches the level's input gate: nothing waits
// for it.
struct OneShotAnimationParams {
    std::string done;  // set by the end frame, read by frame 1
    int end = 2;       // the frame labelled "end", the last of the animation

    static OneShotAnimationParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class OneShotAnimation final : public KindClip {
public:
    using Params = OneShotAnimationParams;
    OneShotAnimation(const runtime::KindBuild& build, Params params);

private:
    void firstFrame();
    void endFrame();

    OneShotAnimationParams params_;
};

}  // namespace kinds
