#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "kinds/end_action.h"
#include "kinds/frame_scripts.h"
#include "kinds/reveal.h"
#include "platform/display/clip.h"
#include "runtime/kinds/kind_registry.h"

namespace kinds {

// What every puzzle clip shares: the level it serves, its looks per frame and its
// instance's children. A clip keeps nothing across visits: it is built afresh on every entry
// of its scene and reads its state from Var on its first frame.
class KindClip : public platform::Clip {
public:
    // The frames a child stands on; children not given one stand on every frame.
    struct Span {
        int first;
        int last;
    };
    using Spans = std::map<std::string, Span, std::less<>>;

    KindClip(const runtime::KindBuild& build, int totalFrames);

protected:
    // As many frames as the instance has looks, for a clip without a reveal.
    static int artFrames(const runtime::Element& element);
    runtime::LevelOperations& level() const { return level_; }
    runtime::StateStore& Var() const { return level_.Var(); }
    // Builds the instance's children the standard way, each on its span, leaving out those
    // named in `owned`. A child on a span is built afresh whenever the timeline enters it.
    void placeChildren(const runtime::KindBuild& build, const Spans& spans = {},
                       const std::set<std::string, std::less<>>& owned = {});
    // A child the kind drives itself (a group's member door, a box's keyhole): `make` builds it
    // from its element whenever the timeline enters `span`, and it is placed where the package
    // puts it, as the level places every element it builds.
    using OwnedFactory = std::function<platform::DisplayPtr(const runtime::KindBuild&)>;
    void placeOwned(const runtime::KindBuild& build, std::string_view name, Span span,
                    OwnedFactory make);
    // Labels frame `end` "end", where the clip stops and runs `action` (which must live as
    // long as the clip); the action's own child stands on that frame only.
    void finishOn(int end, const EndAction& action, FrameScripts& scripts, Spans& spans);
    // The timeline of a kind with a reveal: `firstFrame` on frame 1, the reveal's input gate
    // and win sound, then the kind's own steps and spans (`more`), the end action on the end
    // frame, and the children on their spans. `action` must live as long as the clip.
    using MoreSteps = std::function<void(FrameScripts&, Spans&)>;
    void buildRevealTimeline(const runtime::KindBuild& build, platform::Clip::Script firstFrame,
                             const Reveal& reveal, const EndAction& action,
                             const MoreSteps& more = {});
    platform::Clip* childClip(std::string_view name) const;

private:
    runtime::LevelOperations& level_;
};

}  // namespace kinds
