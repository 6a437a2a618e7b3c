#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kinds/end_action.h"
#include "kinds/frame_scripts.h"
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
    // The frames of a clip whose timeline runs on past its end frame (the tap reveal's "play
    // on"): up to its end frame, and on through as many more as its looks give. Played on
    // from its last frame it wraps to frame 1, whose script decides again where it stands.
    static int framesPastEnd(const runtime::Element& element, int end);
    runtime::LevelOperations& level() const { return level_; }
    runtime::StateStore& Var() const { return level_.Var(); }
    // Builds the instance's children the standard way, each on its span. A child on a
    // span is built afresh whenever the timeline enters its span.
    void placeChildren(const runtime::KindBuild& build, const Spans& spans = {});
    // Labels frame `end` "end", where the clip stops and runs `action` (which must live as
    // long as the clip); the action's own child stands on that frame only.
    void finishOn(int end, const EndAction& action, FrameScripts& scripts, Spans& spans);
    platform::Clip* childClip(std::string_view name) const;

private:
    runtime::LevelOperations& level_;
};

}  // namespace kinds
