#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/json_node.h"

namespace runtime {

// The fields one look writes, each left empty where the look keeps its base's.
struct LookPatch {
    std::optional<platform::Shape> shape;
    std::optional<platform::Rect> box;
    std::optional<platform::Color> fill;
    std::optional<platform::Color> outline;
    std::optional<double> outlineWidth;
    std::optional<double> cornerRadius;
    std::optional<std::string> caption;
    std::optional<platform::Color> captionColor;
    std::optional<double> captionSize;
    std::optional<std::string> image;
    std::optional<std::string> svg;

    // `over`'s fields where it writes them, this patch's elsewhere.
    LookPatch then(const LookPatch& over) const;
    platform::Look appliedTo(platform::Look base) const;
};

// The package's table of named looks ("looks"): a look, a frame entry or another named
// look names one with "style" (or is its name alone) and changes some of its fields.
class LookStyles {
public:
    LookStyles() = default;
    // Reads the table; the looks are checked where they are used.
    explicit LookStyles(const JsonNode& table);

    // The fields of the named look `name`, read once; an unknown name fails at its path.
    const LookPatch& patch(const JsonNode& name, int depth) const;
    // `base` changed by the named look `name`.
    platform::Look apply(const JsonNode& name, platform::Look base, int depth) const;
    // The same for a text field's look.
    TextLook applyText(const JsonNode& name, TextLook base, int depth) const;

private:
    const JsonNode& entry(const JsonNode& name, int depth) const;

    std::map<std::string, JsonNode, std::less<>> looks_;
    // Named looks are used many times; each is read the first time.
    mutable std::map<std::string, LookPatch, std::less<>> read_;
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
// The fields a look (or a frame entry, or a named look) writes, its named look's first.
LookPatch parseLookPatch(const JsonNode& node, const LookStyles& styles, int depth);
TextLook parseText(const JsonNode& node, TextLook base = TextLook{},
                   const LookStyles& styles = LookStyles{}, int depth = 0);
Element parseElement(const JsonNode& node, const ElementForm& form);
std::vector<Element> parseElements(const JsonNode& node, const ElementForm& form);

}  // namespace runtime
