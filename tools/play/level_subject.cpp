/*
 * Walks the display tree to find a level and answers label, state and bar queries from it. Each
 * query calls the locator again and keeps no level pointer, so two queries in a row may answer for
 * different levels.
 */
#include "tools/play/level_subject.h"

#include "platform/display/stage.h"

namespace play {

namespace {

// Depth first: a child is tested before its own subtree, and the node passed in is not tested
// itself.
runtime::SceneTimeline* findLevelBelow(const platform::DisplayObject& node) {
    const platform::Container* container = node.asContainer();
    if (!container) return nullptr;
    for (const platform::DisplayPtr& child : container->children()) {
        if (auto* level = dynamic_cast<runtime::SceneTimeline*>(child.get())) return level;
        if (runtime::SceneTimeline* deeper = findLevelBelow(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

runtime::SceneTimeline* findLevelOnStage(platform::Stage& stage) {
    return findLevelBelow(stage);
}

std::string LevelSubject::currentLabel() const {
    if (const runtime::SceneTimeline* level = locate_()) return level->currentLabel();
    return fallbackLabel_ ? fallbackLabel_() : "";
}

std::optional<std::string> LevelSubject::stateValue(std::string_view name) const {
    const runtime::SceneTimeline* level = locate_();
    if (!level) return std::nullopt;
    return level->Var().describe(name);
}

std::vector<std::string> LevelSubject::barItems() const {
    std::vector<std::string> names;
    runtime::SceneTimeline* level = locate_();
    if (!level) return names;
    const auto& items = level->bar().items();
    // Reverses the bar's own order: items a, b, c come back as c, b, a.
    for (auto it = items.rbegin(); it != items.rend(); ++it) names.push_back((*it)->name());
    return names;
}

}  // namespace play
