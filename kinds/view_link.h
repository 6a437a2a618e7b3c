#pragma once

#include <string>

#include "kinds/kind_clip.h"
#include "platform/display/display_object.h"
#include "runtime/kinds/level_operations.h"

namespace kinds {

// Gives `link` the hand cursor and a press that sends the level to `view`, once: the press
// leaves the scene, and the next visit arms the link afresh. No sound, no flag, no input
// switch. The ViewLink and a door's "link" end action share it.
void armViewLink(platform::DisplayObject& link, runtime::LevelOperations& level,
                 const std::string& view);

// The child that takes a link's press.
inline constexpr const char* kViewLinkChild = "mc";

struct ViewLinkParams {
    std::string view;

    static ViewLinkParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

// A one-frame clip whose child `mc` leads to another view: the way out of a view that has no
// back button.
class ViewLink final : public KindClip {
public:
    using Params = ViewLinkParams;
    ViewLink(const runtime::KindBuild& build, Params params);

private:
    ViewLinkParams params_;
};

}  // namespace kinds
