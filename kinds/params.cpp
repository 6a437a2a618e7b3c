#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

const Element* childNamed(const Element& instance, std::string_view name) {
    for (const Element& child : instance.children)
        if (child.name == name) return &child;
    return nullptr;
}

const Element& requireChild(const Element& instance, const std::string& name, const JsonNode& at) {
    const Element* child = childNamed(instance, name);
    if (!child) at.fail("the clip has no child " + runtime::inQuotes(name));
    return *child;
}

int integerAtLeast(const JsonNode& node, int least) {
    const int value = node.integer();
    if (value < least) node.fail("must be at least " + std::to_string(least));
    return value;
}

NoParams NoParams::read(const Element& instance) {
    paramsOf(instance).allowOnly({});
    return {};
}

}  // namespace kinds
