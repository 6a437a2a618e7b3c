/*
 * Turns a package element into a clip with looks, labelled frames, scripts and children. Children
 * without a span are built once, up front; the others are handed to the timeline as factories that
 * run later. For a clip with a reveal, scripts and spans are first gathered in local collections,
 * then installed together.
 */
#include "kinds/kind_clip.h"

#include <algorithm>

namespace kinds {

KindClip::KindClip(const runtime::KindBuild& build, int totalFrames)
    : platform::Clip(build.element.name, totalFrames), level_(build.level) {
    if (!build.element.looks.empty()) setFrameLooks(build.share(build.element.looks));
}

int KindClip::artFrames(const runtime::Element& element) {
    // An element without looks still gets one frame, so frame 1 can carry a script; four looks
    // give four frames.
    return std::max<int>(1, static_cast<int>(element.looks.size()));
}

void KindClip::placeChildren(const runtime::KindBuild& build, const Spans& spans,
                             const std::set<std::string, std::less<>>& owned) {
    for (const runtime::Element& child : build.element.children) {
        if (owned.count(child.name) != 0) continue;
        const auto span = spans.find(child.name);
        if (span == spans.end()) {
            // A factory may return null, as for faulty params; such a child is left out.
            if (platform::DisplayPtr built = build.buildChild(child)) placeChild(built);
            continue;
        }
        // The lambda runs after this call has returned, so it holds its own copy of the builder
        // and a shared element, not a reference to `build`.
        place(span->second.first, span->second.last,
              [buildElement = build.buildElement, part = build.share(child)] {
                  return buildElement(part);
              });
    }
}

void KindClip::placeOwned(const runtime::KindBuild& build, std::string_view name, Span span,
                          OwnedFactory make) {
    const auto& children = build.element.children;
    const auto child =
        std::find_if(children.begin(), children.end(),
                     [name](const runtime::Element& element) { return element.name == name; });
    // An instance without this child is accepted silently; a kind that needs it must check in its
    // params.
    if (child == children.end()) return;
    place(span.first, span.last,
          [part = build.share(*child), level = &build.level, buildElement = build.buildElement,
           make = std::move(make)] {
              platform::DisplayPtr built = make({*part, *level, part, buildElement});
              if (built) {
                  built->setPosition(part->x, part->y);
                  built->setRotation(part->rotation);
              }
              return built;
          });
}

void KindClip::finishOn(int end, const EndAction& action, FrameScripts& scripts, Spans& spans) {
    addLabel(end, "end");
    scripts.add(end, [this, &action] {
        stop();
        action.run(*this, level());
    });
    // Replaces a span already given to this child, so the end action has the last word.
    if (const auto child = action.endFrameChild()) spans[*child] = {end, end};
}

void KindClip::buildRevealTimeline(const runtime::KindBuild& build,
                                   platform::Clip::Script firstFrame, const Reveal& reveal,
                                   const EndAction& action, const MoreSteps& more) {
    FrameScripts scripts;
    Spans spans;
    scripts.add(1, std::move(firstFrame));
    reveal.addScripts(scripts, level());
    if (more) more(scripts, spans);
    // Must come before placeChildren, because it can still add a span.
    finishOn(reveal.end, action, scripts, spans);
    scripts.installOn(*this);
    placeChildren(build, spans);
}

platform::Clip* KindClip::childClip(std::string_view name) const {
    platform::DisplayObject* child = childByName(name);
    return child ? child->asClip() : nullptr;
}

}  // namespace kinds
