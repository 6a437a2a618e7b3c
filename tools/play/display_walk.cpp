/*
 * Climbs parent links from one display object, to test visibility or build a dotted path.
 */
#include "tools/play/display_walk.h"

namespace play {

bool showsOnStage(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* node = &object; node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

std::string pathOf(const platform::DisplayObject& object, const platform::DisplayObject& root) {
    std::string path;
    // The climb meets the deepest name first, so each parent's goes in front.
    for (const platform::DisplayObject* node = &object; node && node != &root;
         node = node->parent())
        path = node->name() + (path.empty() ? "" : "." + path);
    return path;
}

}  // namespace play
