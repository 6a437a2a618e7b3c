/*
 * Turns the JSON forms for variables, scenes, rooms, view lists, room tabs, the back rule and the
 * bar into plain structs returned by value. The functions keep no state between calls; they share
 * only constant tables. What a form may contain depends on arguments the caller has already
 * settled: the format 2 switch and the variant's traits. Keys outside the form are refused through
 * allowOnly, and a bad value is reported by calling fail on the node that holds it, so the message
 * can point at the right place in the document.
 */
#include "runtime/package/parse_forms.h"

#include <array>
#include <string_view>
#include <utility>

#include "runtime/package/parse_elements.h"
#include "runtime/package/parse_scene_content.h"

namespace runtime {

namespace {

// Compares the text with nameOf for each of the three types, so the accepted spelling is whatever
// nameOf gives. Nothing follows the final fail, so this function relies on fail not returning.
VarType parseVarType(const JsonNode& node) {
    const std::string name = node.string();
    for (VarType type : {VarType::Boolean, VarType::Number, VarType::String}) {
        if (name == nameOf(type)) return type;
    }
    node.fail("unknown type \"" + name + "\" (Boolean, Number, String)");
}

// Start value for a variable written without "initial". A String starts as monostate, which stays
// distinct from an empty text.
VarValue defaultValue(VarType type) {
    switch (type) {
        case VarType::Boolean:
            return false;
        case VarType::Number:
            return 0.0;
        case VarType::String:
            return std::monostate{};
    }
    return std::monostate{};
}

// Reads the value in the kind its type calls for. Null is accepted for a String alone and gives
// the same monostate as leaving "initial" out.
VarValue parseInitial(const JsonNode& node, VarType type) {
    switch (type) {
        case VarType::Boolean:
            return node.boolean();
        case VarType::Number:
            return node.number();
        case VarType::String:
            if (node.json().isNull()) return std::monostate{};
            return node.string();
    }
    return std::monostate{};
}

// The row count is written out, so a new role needs a new row, a higher count and a new name in
// the message of parseRole. A count above the number of rows would leave a pair with an empty
// name, which an empty role text would match.
constexpr std::array<std::pair<SceneRole, std::string_view>, 9> kRoleNames{{
    {SceneRole::Title, "title"},
    {SceneRole::Instructions, "instructions"},
    {SceneRole::Setup, "setup"},
    {SceneRole::Room, "room"},
    {SceneRole::SideRoom, "side_room"},
    {SceneRole::ZoomView, "zoom_view"},
    {SceneRole::NestedView, "nested_view"},
    {SceneRole::CloseUp, "closeup"},
    {SceneRole::End, "end"},
}};

SceneRole parseRole(const JsonNode& node) {
    const std::string name = node.string();
    for (const auto& [role, roleName] : kRoleNames) {
        if (roleName == name) return role;
    }
    node.fail("unknown role \"" + name +
              "\" (title, instructions, setup, room, side_room, zoom_view, nested_view, "
              "closeup, end)");
}

int parseViewNumber(const JsonNode& node) {
    const int number = node.integer();
    if (number < 1) node.fail("view numbers start at 1 (\"p1\")");
    return number;
}

// Limits the steps written under "on_enter". The hide steps that come from changed pictures are
// appended in parseScenes without passing through this list.
const StepOps kSceneSteps{Step::Op::Set, Step::Op::AddListFun, Step::Op::Hide,
                          Step::Op::SetWindow1};

}  // namespace

// Entries keep their document order. With flagsByName on, the entry "seen" becomes a Boolean named
// seen that starts false, the same field that {"name": "seen", "type": "Boolean"} gives.
std::vector<VarField> parseVar(const JsonNode& node, bool flagsByName) {
    std::vector<VarField> fields;
    for (const JsonNode& entry : node.elements()) {
        // With flagsByName off, a text entry gets no shortcut and goes on to the object form
        // below.
        if (flagsByName && entry.json().isString()) {
            fields.push_back({entry.string(), VarType::Boolean, false});
            if (fields.back().name.empty()) entry.fail("a name cannot be empty");
            continue;
        }
        entry.allowOnly({"name", "type", "initial"});
        VarField field;
        field.name = entry.field("name").string();
        if (field.name.empty()) entry.field("name").fail("a name cannot be empty");
        // The type has to be known before "initial" is read, because it decides which kind of JSON
        // value is accepted there.
        field.type = parseVarType(entry.field("type"));
        const auto initial = entry.optionalField("initial");
        field.initial = initial ? parseInitial(*initial, field.type) : defaultValue(field.type);
        fields.push_back(std::move(field));
    }
    return fields;
}

// Keeps onEnter and stepPaths parallel: stepPaths[i] tells where in the document step i came from.
// Code that adds a step must add its path at the same position.
std::vector<Scene> parseScenes(const JsonNode& node, const LookStyles& styles, bool format2) {
    std::vector<Scene> scenes;
    for (const JsonNode& entry : node.elements()) {
        if (format2) {
            entry.allowOnly({"frame", "label", "title", "role", "on_enter", "content"});
        } else {
            entry.allowOnly({"frame", "label", "role", "on_enter", "content"});
        }
        Scene scene;
        if (format2) {
            scene.title = entry.field("title").string();
            if (scene.title.empty()) entry.field("title").fail("a title cannot be empty");
        }
        scene.frame = parseFrameNumber(entry.field("frame"));
        scene.label = entry.stringOr("label", "");
        // A missing label and an empty one both read as "" here, so has tells them apart: leaving
        // the label out is fine, writing "" is an error.
        if (entry.has("label") && scene.label.empty()) {
            entry.field("label").fail("a label cannot be empty");
        }
        scene.role = parseRole(entry.field("role"));
        if (const auto steps = entry.optionalField("on_enter")) {
            scene.onEnter = parseSteps(*steps, kSceneSteps);
            for (std::size_t i = 0; i < scene.onEnter.size(); ++i)
                scene.stepPaths.push_back(indexPath(steps->path(), i));
        }
        if (const auto content = entry.optionalField("content")) {
            SceneContent built = parseSceneContent(*content, styles, format2);
            scene.content = std::move(built.elements);
            // The hides go after the written steps, and their paths are appended in the same
            // order. Two written steps and three hides give five steps and five paths. Only the
            // elements were moved out of built, so both lists are still whole.
            scene.onEnter.insert(scene.onEnter.end(), built.hides.begin(), built.hides.end());
            scene.stepPaths.insert(scene.stepPaths.end(), built.hidePaths.begin(),
                                   built.hidePaths.end());
        }
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

// The variant decides the keys. Where navigation uses view lists, "hotspots" is refused; otherwise
// it is required, though its list may be empty.
std::vector<Room> parseRooms(const JsonNode& node, const VariantTraits& traits) {
    const bool armsNumbers = traits.navigation != Navigation::ViewLists;
    std::vector<Room> rooms;
    for (const JsonNode& entry : node.elements()) {
        std::vector<std::string_view> keys{"label"};
        if (armsNumbers) keys.push_back("hotspots");
        // Without side rooms in the variant the key is refused, so room.side stays false.
        if (traits.sideRooms) keys.push_back("side");
        entry.allowOnly(keys);
        Room room;
        room.label = entry.field("label").string();
        room.side = entry.booleanOr("side", false);
        if (armsNumbers) {
            for (const JsonNode& number : entry.field("hotspots").elements()) {
                if (number.integer() < 1) number.fail("hotspots are numbered from 1");
                room.hotspots.push_back(number.integer());
            }
        }
        rooms.push_back(std::move(room));
    }
    if (rooms.empty()) node.fail("a level needs at least one room");
    return rooms;
}

// The list for bg1Array lands at index 0, bg2Array at index 1 and so on.
std::vector<std::vector<int>> parseViewLists(const JsonNode& node) {
    // bg1Array, bg2Array, ...: one list per room, numbered without gaps.
    std::vector<std::string> names;
    std::vector<std::vector<int>> lists;
    for (std::size_t k = 1;; ++k) {
        std::string name = "bg" + std::to_string(k) + "Array";
        const auto list = node.optionalField(name);
        if (!list) break;
        // The empty list is added before its entries are read, so a room without views still takes
        // its place and later rooms keep their index.
        lists.emplace_back();
        for (const JsonNode& entry : list->elements())
            lists.back().push_back(parseViewNumber(entry));
        names.push_back(std::move(name));
    }
    // The key check comes last because the permitted names are known only after counting. With
    // bg1Array and bg3Array the loop stops at 2, names holds bg1Array alone, and bg3Array is
    // refused. The views point into names, which must stay unchanged during the call.
    node.allowOnly(std::vector<std::string_view>(names.begin(), names.end()));
    return lists;
}

// Fills either blockArr or blockBgs, as the variant's tab lock says, and leaves the other at its
// default. parsePackage calls this only for variants that have a tab lock.
RoomTabs parseRoomTabs(const JsonNode& node, const VariantTraits& traits) {
    const bool lockList = traits.tabLock == TabLock::BlockArr;
    node.allowOnly({"availBgs", lockList ? "blockArr" : "blockBgs"});
    RoomTabs tabs;
    tabs.availBgs = node.field("availBgs").integer();
    if (lockList) {
        tabs.blockArr = node.field("blockArr").integers();
    } else {
        tabs.blockBgs = node.field("blockBgs").integer();
    }
    return tabs;
}

// Zoom array navigation fills rule.fixed, other navigation fills rule.blocks; the list not used
// stays empty.
BackRule parseBackRule(const JsonNode& node, const VariantTraits& traits) {
    BackRule rule;
    if (traits.navigation == Navigation::ZoomArray) {
        node.allowOnly({"fixed"});
        for (const JsonNode& entry : node.field("fixed").elements()) {
            entry.allowOnly({"scene", "target"});
            rule.fixed.push_back({entry.field("scene").string(), entry.field("target").string()});
        }
        return rule;
    }
    node.allowOnly({"blocks"});
    for (const JsonNode& entry : node.field("blocks").elements()) {
        entry.allowOnly({"room", "first", "last"});
        rule.blocks.push_back({entry.field("room").string(), parseFrameNumber(entry.field("first")),
                               parseFrameNumber(entry.field("last"))});
    }
    return rule;
}

// The pitch may be a fraction, so 0.5 passes and 0 fails, while the visible count is a whole
// number from 1 up. Both nodes are kept so that a failure names the field and not the whole bar.
BarGeometry parseBar(const JsonNode& node) {
    node.allowOnly({"pitch", "visible", "upright"});
    BarGeometry bar;
    const JsonNode pitch = node.field("pitch");
    bar.pitch = pitch.number();
    if (bar.pitch <= 0) pitch.fail("the slot pitch must be above 0");
    const JsonNode visible = node.field("visible");
    bar.visible = visible.integer();
    if (bar.visible < 1) visible.fail("at least one slot must be visible");
    bar.upright = node.booleanOr("upright", false);
    return bar;
}

}  // namespace runtime
