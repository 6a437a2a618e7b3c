/*
 * Looks up a descendant by dotted path, one name per level.
 */
#include "runtime/package/elements.h"

namespace runtime {

const Element* Element::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    for (const Element& child : children) {
        // The first child with the name is final: a later sibling of the same name is not tried.
        if (child.name != head) continue;
        if (dot == std::string_view::npos) return &child;
        return child.find(path.substr(dot + 1));
    }
    return nullptr;
}

}  // namespace runtime
