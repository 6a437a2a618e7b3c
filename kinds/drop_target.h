#pragma once

#include <string>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"

namespace kinds {

// A target that waits on frame 1 for one dropped item. It reacts to no drop itself: the
// level's drop rule sets its done flag and plays it from frame 2.
struct DropTargetParams {
    std::string done;
    Reveal reveal;
    bool hideBackButton = false;  // frame 2 hides the back button too
    EndAction endAction;

    static DropTargetParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class DropTarget final : public KindClip {
  public:
    using Params = DropTargetParams;
    DropTarget(const runtime::KindBuild& build, Params params);

  private:
    void waitFrame();

    DropTargetParams params_;
};

}  // namespace kinds
