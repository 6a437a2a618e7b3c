#pragma once

#include <string_view>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/json_node.h"

namespace runtime {

// What an element may carry beyond its art: a kind (instances and their children) and
// the keys its caller reads itself ("scenes", "span").
struct ElementForm {
    bool kindAllowed = false;
    bool kindRequired = false;
    std::vector<std::string_view> extraKeys;
};

platform::Look parseLook(const JsonNode& node, platform::Look base);
TextSpec parseText(const JsonNode& node);
Element parseElement(const JsonNode& node, const ElementForm& form);
std::vector<Element> parseElements(const JsonNode& node, const ElementForm& form);

}  // namespace runtime
