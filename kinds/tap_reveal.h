#pragma once

#include <string>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"

namespace kinds {

// A clip with one tappable child: the tap sets a Boolean of Var (often the gate of a lock
// elsewhere, or a door flag set directly) and plays the clip to its end frame, which offers a
// reward or only shows what the tap revealed.
struct TapRevealParams {
    enum class Arming { WhileClear, EveryVisit };
    enum class Start { FromFrame2, PlayOn };

    std::string tap;  // the child that takes the tap
    platform::EventType event = platform::EventType::Press;
    std::string flag;
    Arming arming = Arming::WhileClear;
    bool keepsHandler = false;
    Start start = Start::FromFrame2;
    Reveal reveal;
    // The whole timeline: a clip that plays on may run past its end frame and wrap to frame 1.
    int frames = 2;
    EndAction endAction;

    static TapRevealParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class TapReveal final : public KindClip {
public:
    using Params = TapRevealParams;
    TapReveal(const runtime::KindBuild& build, Params params);

private:
    void firstFrame();
    void arm();
    void onTap();

    TapRevealParams params_;
};

}  // namespace kinds
