/*
 * Helpers that read and check single fields of a kind's params. A faulty value is reported through
 * the node it came from, which gives the problem its path.
 */
#include "kinds/params.h"

#include <regex>

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

const Element& requireChild(const Element& instance, const std::string& name, const JsonNode& at) {
    // The result refers into `instance`, so it is valid only as long as that element is.
    for (const Element& child : instance.children)
        if (child.name == name) return child;
    at.fail("the clip has no child " + runtime::inQuotes(name));
}

std::string numbered(std::string_view stem, int number) {
    // Built by appending: GCC 12 warns falsely on a literal joined to a temporary string.
    std::string name(stem);
    name += std::to_string(number);
    return name;
}

int integerAtLeast(const JsonNode& node, int least) {
    const int value = node.integer();
    if (value < least) node.fail("must be at least " + std::to_string(least));
    return value;
}

std::string readDoorName(const JsonNode& node) {
    std::string name = node.string();
    // The whole name must match, without a leading zero: "door12" passes, "door0" and "door01"
    // fail.
    static const std::regex doorName("door[1-9][0-9]*");
    if (!std::regex_match(name, doorName))
        node.fail("expected a door name \"door1\", \"door2\", ...");
    return name;
}

NoParams NoParams::read(const Element& instance) {
    // With an empty list of allowed keys, any key at all is a fault.
    paramsOf(instance).allowOnly({});
    return {};
}

}  // namespace kinds
