#pragma once

#include <string_view>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/json_document.h"
#include "runtime/package/json_node.h"
#include "runtime/package/parse_elements.h"
#include "runtime/package/scenes.h"
#include "runtime/package/variant.h"

namespace runtime {

// The standard interface: every interface object of every variant with its art, in the
// order they lie above each other. A name written twice stands for its object's first
// span and then for the rest (`moregames` on the title screen, then on the end screen).
const JsonValue& standardInterfaceTemplate();
// The same as JSON text.
std::string_view standardInterfaceText();

// `base` changed by `patch`: fields of the patch replace those of the base, objects are
// changed field by field, null removes a field, and "children" are matched by name (a
// child the base lacks is added after the others). Faults in the patch fail at its path. The
// result holds parts of both, so it lasts only as long as they do; what it adds is in `arena`.
JsonValue mergeOverride(const JsonValue& base, const JsonNode& patch, JsonArena& arena);

// Format 2's "interface": {"template": "standard", "overrides": [...]}. The objects of the
// template that the variant has, each on the spans its role gives on this scene list,
// changed by the override of the same name (or replaced by it, when it says "replace": true).
std::vector<InterfaceObject> parseStandardInterface(const JsonNode& node,
                                                    const std::vector<Scene>& scenes,
                                                    const VariantTraits& traits,
                                                    const LookStyles& styles);

}  // namespace runtime
