#pragma once

#include <optional>
#include <string>

#include "kinds/kind_clip.h"
#include "kinds/reveal.h"

namespace kinds {

// A closed box that a key opens. The box builds its keyhole, the child `a1`, itself: the key's
// drop rule sets the key's hit flag and plays the keyhole, whose end frame sends the box to
// frame 2. There the box offers its reward at once, or plays a box opening that runs once per
// game and offers the reward at its end.
struct KeyBoxParams {
    struct Opening {
        std::string done;  // set by the opening's end frame
        Reveal reveal;     // input off on frame 3, on again on the frame before the end
    };

    std::string keyholeDone;  // the key's hit flag
    Reveal keyhole;           // the keyhole's turn: input off on frame 2
    std::string reward;
    std::optional<Opening> opening;

    static KeyBoxParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class KeyBox final : public KindClip {
public:
    using Params = KeyBoxParams;
    KeyBox(const runtime::KindBuild& build, Params params);

    // The keyhole's end frame. A goto, not a stop: frame 2 may start the box opening.
    void keyTurned() { gotoAndStop(2); }

private:
    void openFrame();
    void offerReward();

    KeyBoxParams params_;
};

}  // namespace kinds
