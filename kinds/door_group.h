#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"

namespace kinds {

// A container of small doors, each opening once on a tap; when the last of them has opened,
// the container plays once, sets its group flag and offers its reward. The member doors are
// children of the instance named by their door names; the container builds them itself and
// tells each what it needs to know of the group, so no member looks for its container.
struct DoorGroupParams {
    struct Member {
        std::string door;  // "door<k>", also the member child's name
        Reveal reveal;     // waits on frame 2, input off on frame 3
    };

    std::string flag;  // the group flag, set on the container's frame 2
    std::vector<Member> members;
    Reveal reveal;
    EndAction endAction;

    static DoorGroupParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class DoorGroup final : public KindClip {
public:
    using Params = DoorGroupParams;
    DoorGroup(const runtime::KindBuild& build, Params params);

    bool allDoorsOpen() const;
    // A member's end frame: the member that completes its opening last plays the group, once.
    void memberOpened();

private:
    void waitFrame();
    void placeMembers(const runtime::KindBuild& build);

    DoorGroupParams params_;
};

}  // namespace kinds
