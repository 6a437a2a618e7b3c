#pragma once

#include <optional>
#include <string>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"

namespace kinds {

// A door that opens once on a tap: frame 1 hands it to the runtime's doors_open_fun, which
// plays it from frame 2 on the first tap, or sends it to "end" when its door flag is set.
struct TapDoorParams {
    std::string door;  // "door<k>"; its flag is "door<k>_open"
    // The child that takes the tap while the door is closed; none: the door itself.
    std::optional<std::string> tap;
    Reveal reveal;
    EndAction endAction;

    static TapDoorParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class TapDoor final : public KindClip {
  public:
    using Params = TapDoorParams;
    TapDoor(const runtime::KindBuild& build, Params params);

  private:
    void armDoor();

    TapDoorParams params_;
};

}  // namespace kinds
