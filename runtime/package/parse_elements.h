#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/json_node.h"

namespace runtime {

// The package's table of named looks ("looks"): a look, a frame entry or another named
// look names one with "style" (or is its name alone) and changes some of its fields.
class LookStyles {
public:
    LookStyles() = default;
    // Reads the table; the looks are checked where they are used.
    explicit LookStyles(const JsonNode& table);

    // `base` changed by the named look `name`; an unknown name fails at `name`'s path.
    platform::Look apply(const JsonNode& name, platform::Look base, int depth) const;
    // The same for a text field's look.
    TextSpec applyText(const JsonNode& name, TextSpec base, int depth) const;

private:
    std::map<std::string, JsonNode, std::less<>> looks_;
};

// What an element may carry beyond its art: a kind (instances and their children) and
// the keys its caller reads itself ("scenes", "span").
struct ElementForm {
    bool kindAllowed = false;
    bool kindRequired = false;
    std::vector<std::string_view> extraKeys;
    const LookStyles* styles = nullptr;
};

// The most frames one clip may have: runs of frames cannot make a clip of unbounded size.
inline constexpr int kMaxClipFrames = 10000;

platform::Look parseLook(const JsonNode& node, platform::Look base,
                         const LookStyles& styles = LookStyles{}, int depth = 0);
TextSpec parseText(const JsonNode& node, TextSpec base = TextSpec{},
                   const LookStyles& styles = LookStyles{}, int depth = 0);
Element parseElement(const JsonNode& node, const ElementForm& form);
std::vector<Element> parseElements(const JsonNode& node, const ElementForm& form);

}  // namespace runtime
