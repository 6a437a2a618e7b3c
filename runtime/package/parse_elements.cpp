#include "runtime/package/parse_elements.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace runtime {

namespace {

platform::Color parseColor(const JsonNode& node) {
    const std::string text = node.string();
    const bool hexDigits =
        text.size() > 1 && std::all_of(text.begin() + 1, text.end(),
                                       [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (text.empty() || text.front() != '#' || !hexDigits ||
        (text.size() != 7 && text.size() != 9)) {
        node.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    const auto value = static_cast<std::uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
    const auto alpha = text.size() == 9 ? std::stoul(text.substr(7, 2), nullptr, 16) : 255UL;
    return platform::Color::rgb(value, static_cast<std::uint8_t>(alpha));
}

platform::Rect parseBox(const JsonNode& node) {
    const std::vector<JsonNode> parts = node.elements();
    if (parts.size() != 4) node.fail("expected a box [x, y, width, height]");
    const platform::Rect box{parts[0].number(), parts[1].number(), parts[2].number(),
                             parts[3].number()};
    if (box.width < 0 || box.height < 0) node.fail("a box cannot have a negative size");
    return box;
}

platform::Shape parseShape(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "none") return platform::Shape::None;
    if (name == "rectangle") return platform::Shape::Rectangle;
    if (name == "rounded") return platform::Shape::RoundedRectangle;
    if (name == "ellipse") return platform::Shape::Ellipse;
    node.fail("unknown shape \"" + name + "\" (none, rectangle, rounded, ellipse)");
}

platform::TextAlign parseAlign(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "left") return platform::TextAlign::Left;
    if (name == "centre") return platform::TextAlign::Centre;
    if (name == "right") return platform::TextAlign::Right;
    node.fail("unknown alignment \"" + name + "\" (left, centre, right)");
}

double parseNonNegative(const JsonNode& node) {
    const double value = node.number();
    if (value < 0) node.fail("cannot be negative");
    return value;
}

std::string parseName(const JsonNode& node) {
    const std::string name = node.string();
    if (name.empty()) node.fail("a name cannot be empty");
    if (name.find('.') != std::string::npos) node.fail("a name cannot contain '.'");
    return name;
}

std::vector<platform::Look> parseLooks(const JsonNode& node) {
    const auto look = node.optionalField("look");
    const platform::Look base = look ? parseLook(*look, platform::Look{}) : platform::Look{};
    const auto frames = node.optionalField("frames");
    if (!frames) return look ? std::vector<platform::Look>{base} : std::vector<platform::Look>{};
    std::vector<platform::Look> looks;
    for (const JsonNode& frame : frames->elements()) looks.push_back(parseLook(frame, base));
    if (looks.empty()) frames->fail("a clip needs at least one frame");
    return looks;
}

}  // namespace

platform::Look parseLook(const JsonNode& node, platform::Look base) {
    node.allowOnly({"shape", "box", "fill", "outline", "outline_width", "corner_radius", "caption",
                    "caption_color", "caption_size", "image", "svg"});
    if (const auto field = node.optionalField("shape")) base.shape = parseShape(*field);
    if (const auto field = node.optionalField("box")) base.box = parseBox(*field);
    if (const auto field = node.optionalField("fill")) base.fill = parseColor(*field);
    if (const auto field = node.optionalField("outline")) base.outline = parseColor(*field);
    if (const auto field = node.optionalField("outline_width")) {
        base.outlineWidth = parseNonNegative(*field);
    }
    if (const auto field = node.optionalField("corner_radius")) {
        base.cornerRadius = parseNonNegative(*field);
    }
    if (const auto field = node.optionalField("caption")) base.caption = field->string();
    if (const auto field = node.optionalField("caption_color")) {
        base.captionColor = parseColor(*field);
    }
    if (const auto field = node.optionalField("caption_size")) {
        base.captionSize = parseNonNegative(*field);
    }
    if (const auto field = node.optionalField("image")) base.image = field->string();
    if (const auto field = node.optionalField("svg")) base.svg = field->string();
    return base;
}

TextSpec parseText(const JsonNode& node) {
    node.allowOnly({"box", "text", "size", "color", "align", "wrap", "bold"});
    TextSpec text;
    if (const auto field = node.optionalField("box")) text.box = parseBox(*field);
    text.text = node.stringOr("text", "");
    if (const auto field = node.optionalField("size")) text.size = parseNonNegative(*field);
    if (const auto field = node.optionalField("color")) text.color = parseColor(*field);
    if (const auto field = node.optionalField("align")) text.align = parseAlign(*field);
    text.wrap = node.booleanOr("wrap", false);
    text.bold = node.booleanOr("bold", false);
    return text;
}

Element parseElement(const JsonNode& node, const ElementForm& form) {
    std::vector<std::string_view> keys{"name", "x",      "y",    "rotation",
                                       "look", "frames", "text", "children"};
    if (form.kindAllowed) keys.insert(keys.end(), {"kind", "params"});
    keys.insert(keys.end(), form.extraKeys.begin(), form.extraKeys.end());
    node.allowOnly(keys);

    Element element;
    element.name = parseName(node.field("name"));
    element.x = node.numberOr("x", 0);
    element.y = node.numberOr("y", 0);
    element.rotation = node.numberOr("rotation", 0);
    element.looks = parseLooks(node);
    if (const auto text = node.optionalField("text")) {
        if (node.has("look") || node.has("frames")) {
            text->fail("a text field has no look or frames of its own");
        }
        element.text = parseText(*text);
    }
    if (const auto kind = node.optionalField("kind")) {
        element.kind = kind->string();
        if (element.kind.empty()) kind->fail("a kind name cannot be empty");
    } else if (form.kindRequired) {
        failAt(joinPath(node.path(), "kind"), "missing field");
    }
    if (const auto params = node.optionalField("params")) {
        if (element.kind.empty()) params->fail("only a kind instance has params");
        params->expectObject();
        element.params = params->json();
    } else {
        element.params = nlohmann::json::object();
    }
    if (const auto children = node.optionalField("children")) {
        ElementForm childForm{form.kindAllowed, false, {}};
        element.children = parseElements(*children, childForm);
    }
    return element;
}

std::vector<Element> parseElements(const JsonNode& node, const ElementForm& form) {
    std::vector<Element> elements;
    std::set<std::string> names;
    for (const JsonNode& entry : node.elements()) {
        elements.push_back(parseElement(entry, form));
        if (!names.insert(elements.back().name).second) {
            failAt(joinPath(entry.path(), "name"),
                   "duplicate name \"" + elements.back().name + "\" among its siblings");
        }
    }
    return elements;
}

}  // namespace runtime
