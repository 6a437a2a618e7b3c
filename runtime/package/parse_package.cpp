/*
 * Builds a LevelPackage from the root object of the document. The format and the variant are read
 * first, because together they decide which keys may appear and how the other forms are written.
 * Each remaining field then goes to its own parser, with small helpers for fields that are
 * required, refused or optional. Two more orders matter: the look styles must exist before the
 * scenes, instances and clues that take them, and the scenes before the format 2 interface, which
 * is built with them.
 */
#include "runtime/package/parse_elements.h"
#include "runtime/package/parse_forms.h"
#include "runtime/package/standard_interface.h"

namespace runtime {

namespace {

// Both ends of the range are accepted. The error text is built from the same two constants as the
// test, so it stays right when they change.
int parseFormat(const JsonNode& root) {
    const JsonNode format = root.field("format");
    if (format.integer() < kOldestPackageFormat || format.integer() > kPackageFormat) {
        format.fail("format " + std::to_string(format.integer()) +
                    " is not supported (this game reads formats " +
                    std::to_string(kOldestPackageFormat) + " to " + std::to_string(kPackageFormat) +
                    ")");
    }
    return format.integer();
}

// The lookup belongs to variantNamed, but the names in the message are written by hand and need
// updating along with it.
Variant parseVariant(const JsonNode& node) {
    const std::string name = node.string();
    const auto variant = variantNamed(name);
    if (!variant) {
        node.fail("unknown variant \"" + name +
                  "\" (arrow, tab-bar, arrow-list, tab-bar-view-lists)");
    }
    return *variant;
}

// A form the variant fills is required, one it does not fill is refused.
std::optional<JsonNode> variantField(const JsonNode& root, std::string_view key, bool filled,
                                     const VariantTraits& traits) {
    // The caller works out filled from the traits. If "zoomArray" appears under another
    // navigation, filled is false and the error lands on that key; if it is absent, nullopt leaves
    // the package member at its default.
    if (filled) return root.field(key);
    if (root.has(key)) {
        root.field(key).fail("not a form of the " + std::string(traits.name) + " variant");
    }
    return std::nullopt;
}

// The form lists "scenes" as an extra key because this function, not parseElement, reads it. An
// instance must name at least one scene.
std::vector<Instance> parseInstances(const JsonNode& node, const LookStyles& styles) {
    std::vector<Instance> instances;
    const ElementForm form{true, true, {"scenes"}, &styles};
    for (const JsonNode& entry : node.elements()) {
        Instance instance;
        instance.element = parseElement(entry, form);
        instance.scenes = entry.field("scenes").strings();
        if (instance.scenes.empty()) entry.field("scenes").fail("place the instance in a scene");
        instances.push_back(std::move(instance));
    }
    return instances;
}

// Reads the interface of packages below format 2; from format 2 on parseStandardInterface takes
// its place.
std::vector<InterfaceObject> parseInterface(const JsonNode& node) {
    std::vector<InterfaceObject> objects;
    const ElementForm form{false, false, {"span"}};
    for (const JsonNode& entry : node.elements()) {
        InterfaceObject object;
        object.element = parseElement(entry, form);
        const JsonNode span = entry.field("span");
        const std::vector<int> frames = span.integers();
        // The size is checked before the two entries are indexed.
        if (frames.size() != 2) span.fail("expected a span [first frame, last frame]");
        object.firstFrame = frames[0];
        object.lastFrame = frames[1];
        // Both ends belong to the span: [3, 3] is a single frame and passes, while [0, 4] and [5,
        // 3] fail.
        if (object.firstFrame < 1 || object.lastFrame < object.firstFrame) {
            span.fail("a span runs from a frame to the same or a later frame");
        }
        object.path = entry.path();
        objects.push_back(std::move(object));
    }
    return objects;
}

// Only the scene and the text are required. Without "for", forClip is empty, and a missing x or y
// counts as 0.
std::vector<Clue> parseClues(const JsonNode& node, const LookStyles& styles) {
    std::vector<Clue> clues;
    for (const JsonNode& entry : node.elements()) {
        entry.allowOnly({"scene", "for", "x", "y", "text"});
        Clue clue;
        clue.scene = entry.field("scene").string();
        clue.forClip = entry.stringOr("for", "");
        clue.element.x = entry.numberOr("x", 0);
        clue.element.y = entry.numberOr("y", 0);
        clue.element.text = parseText(entry.field("text"), TextLook{}, styles);
        clues.push_back(std::move(clue));
    }
    return clues;
}

// Format 2 may write a long text as a list of pieces, joined as they stand.
std::string parseLongText(const JsonNode& node, int format) {
    // Before format 2 a list also goes to string(), as lists are not part of that format. In
    // format 2 the pieces ["Take the ", "key."] give "Take the key.", so any space or line break
    // must be inside a piece.
    if (format < 2 || node.json().isString()) return node.string();
    std::string text;
    for (const JsonNode& piece : node.elements()) text += piece.string();
    return text;
}

// Gives an empty result when the key is absent. The decltype only names the return type of parse
// and does not run it on root, so parse must return something that can be default constructed.
template <typename Parse>
auto listOr(const JsonNode& root, std::string_view key, Parse parse) {
    const auto node = root.optionalField(key);
    return node ? parse(*node) : decltype(parse(root)){};
}

}  // namespace

LevelPackage parsePackage(const JsonNode& root) {
    root.expectObject();
    LevelPackage package;
    package.format = parseFormat(root);
    const bool format2 = package.format >= 2;
    package.variant = parseVariant(root.field("variant"));
    // The traits follow from the variant, so this must stay after the variant is set.
    const VariantTraits& traits = package.traits();
    std::vector<std::string_view> keys{
        "format",           "variant",    "Var",         "scenes",      "rooms",
        "zoomArray",        "view_lists", "room_tabs",   "back_rule",   "bar",
        "closeup_triggers", "drop_rules", "close_rules", "end_trigger", "shadows",
        "instances",        "interface",  "clues",       "walkthrough"};
    // "looks" joins the permitted keys for format 2 alone, so an older package that has it is
    // refused.
    if (format2) keys.push_back("looks");
    root.allowOnly(keys);

    // The element forms hold the address of styles, so it is a local that lives until the whole
    // package is read.
    const LookStyles styles =
        format2 && root.has("looks") ? LookStyles(root.field("looks")) : LookStyles{};
    package.var = parseVar(root.field("Var"), format2);
    package.scenes = parseScenes(root.field("scenes"), styles, format2);
    package.rooms = parseRooms(root.field("rooms"), traits);
    if (const auto zoom =
            variantField(root, "zoomArray", traits.navigation == Navigation::ZoomArray, traits)) {
        for (const JsonNode& entry : zoom->elements()) {
            if (entry.integer() < 1) entry.fail("view numbers start at 1 (\"p1\")");
            package.zoomArray.push_back(entry.integer());
        }
    }
    if (const auto lists =
            variantField(root, "view_lists", traits.navigation == Navigation::ViewLists, traits)) {
        package.viewLists = parseViewLists(*lists);
    }
    if (const auto tabs =
            variantField(root, "room_tabs", traits.tabLock != TabLock::None, traits)) {
        package.roomTabs = parseRoomTabs(*tabs, traits);
    }
    // The back rule has three cases: optional with zoom array navigation, required with room
    // hotspots, refused otherwise. variantField knows only required and refused, so the optional
    // case is handled apart.
    if (traits.navigation == Navigation::ZoomArray) {
        if (const auto back = root.optionalField("back_rule")) {
            package.backRule = parseBackRule(*back, traits);
        }
    } else if (const auto back = variantField(
                   root, "back_rule", traits.navigation == Navigation::RoomHotspots, traits)) {
        package.backRule = parseBackRule(*back, traits);
    }
    package.bar = parseBar(root.field("bar"));
    package.closeUpTriggers = listOr(root, "closeup_triggers", parseTriggers);
    package.dropRules = listOr(root, "drop_rules", parseDropRules);
    package.closeRules = listOr(root, "close_rules", parseCloseRules);
    package.endTrigger = parseEndTrigger(root.field("end_trigger"));
    package.shadows = listOr(root, "shadows", parseShadows);
    package.instances = parseInstances(root.field("instances"), styles);
    package.interfaceObjects =
        format2 ? parseStandardInterface(root.field("interface"), package.scenes, traits, styles)
                : parseInterface(root.field("interface"));
    // No clues in the document leaves package.clues empty, whereas "walkthrough" is required.
    if (const auto clues = root.optionalField("clues")) package.clues = parseClues(*clues, styles);
    package.walkthrough = parseLongText(root.field("walkthrough"), package.format);
    return package;
}

}  // namespace runtime
