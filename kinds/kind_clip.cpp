#include "kinds/kind_clip.h"

#include <algorithm>

namespace kinds {

KindClip::KindClip(const runtime::KindBuild& build, int totalFrames)
    : platform::Clip(build.element.name, totalFrames), level_(build.level) {
    if (!build.element.looks.empty()) setFrameLooks(build.element.looks);
}

int KindClip::artFrames(const runtime::Element& element) {
    return std::max<int>(1, static_cast<int>(element.looks.size()));
}

int KindClip::framesPastEnd(const runtime::Element& element, int end) {
    return std::max(end, artFrames(element));
}

void KindClip::placeChildren(const runtime::KindBuild& build, const Spans& spans) {
    for (const runtime::Element& child : build.element.children) {
        const auto span = spans.find(child.name);
        if (span == spans.end()) {
            if (platform::DisplayPtr built = build.buildChild(child)) placeChild(built);
            continue;
        }
        place(span->second.first, span->second.last,
              [buildChild = build.buildChild, child] { return buildChild(child); });
    }
}

void KindClip::finishOn(int end, const EndAction& action, FrameScripts& scripts, Spans& spans) {
    addLabel(end, "end");
    scripts.add(end, [this, &action] {
        stop();
        action.run(*this, level());
    });
    if (const auto child = action.endFrameChild()) spans[*child] = {end, end};
}

platform::Clip* KindClip::childClip(std::string_view name) const {
    platform::DisplayObject* child = childByName(name);
    return child ? child->asClip() : nullptr;
}

}  // namespace kinds
