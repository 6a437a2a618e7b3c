#include "tools/convert_package/short_forms.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/convert_package/look_compaction.h"

namespace convert {

namespace {

// Looks naming each other deeper than this are a cycle the loader refuses anyway.
constexpr int kMaxStyleDepth = 16;

// The fields a look (written in place or named) gives, its named looks' first; null when it
// names a look the table lacks.
Json resolvedLook(const Json& look, const Json& table, int depth = 0) {
    if (depth > kMaxStyleDepth) return nullptr;
    if (look.is_string()) {
        if (!table.contains(look.get<std::string>())) return nullptr;
        return resolvedLook(table[look.get<std::string>()], table, depth + 1);
    }
    if (!look.is_object()) return nullptr;
    Json fields = Json::object();
    if (look.contains("style")) {
        fields = resolvedLook(look["style"], table, depth + 1);
        if (fields.is_null()) return nullptr;
    }
    for (const auto& [key, value] : look.items())
        if (key != "style") fields[key] = value;
    return fields;
}

bool isPicture(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// --- changed pictures ---

double placement(const Json& element, const char* key) {
    return element.contains(key) && element[key].is_number() ? element[key].get<double>() : 0;
}

bool onlyPlacedArt(const Json& element) {
    for (const auto& [key, value] : element.items())
        if (key != "name" && key != "x" && key != "y" && key != "rotation" && key != "look")
            return false;
    return element.contains("look");
}

bool samePlace(const Json& a, const Json& b) {
    for (const char* key : {"x", "y", "rotation"})
        if (placement(a, key) != placement(b, key)) return false;
    return true;
}

// The three elements the loader builds for a changed picture, as a package writes them.
bool isChangedTriple(const Json& changed, const Json& first, const Json& hotspot,
                     const Json& table) {
    if (!onlyPlacedArt(changed) || !onlyPlacedArt(first) || !onlyPlacedArt(hotspot)) return false;
    if (!samePlace(changed, first) || !samePlace(first, hotspot)) return false;
    Json after = resolvedLook(changed["look"], table);
    Json before = resolvedLook(first["look"], table);
    const Json over = resolvedLook(hotspot["look"], table);
    if (after.is_null() || before.is_null() || !before.contains("box")) return false;
    if (!isPicture(after.value("svg", Json())) || !isPicture(before.value("svg", Json())))
        return false;
    after.erase("svg");
    before.erase("svg");
    const Json invisible = {{"shape", "rectangle"},
                            {"box", before["box"]},
                            {"fill", "#00000000"},
                            {"outline_width", 0}};
    return sameJson(after, before) && sameJson(over, invisible);
}

// The opposite of a flag condition, or null for any other condition.
Json negated(const Json& condition) {
    if (!condition.is_object() || condition.size() != 1) return nullptr;
    if (condition.contains("flag")) return {{"not_flag", condition["flag"]}};
    if (condition.contains("not_flag")) return {{"flag", condition["not_flag"]}};
    return nullptr;
}

Json hideStep(const std::string& clip, const Json& when) {
    return {{"do", "hide"}, {"clip", clip}, {"when", when}};
}

// The hide steps the loader adds for a changed picture shown on `when`, or none when `when`
// is not a list of flag conditions.
std::vector<Json> hidesFor(const std::string& name, const Json& when) {
    if (!when.is_array() || when.empty()) return {};
    std::vector<Json> steps{hideStep(name + "_first", when)};
    for (const Json& condition : when) {
        const Json opposite = negated(condition);
        if (opposite.is_null()) return {};
        steps.push_back(hideStep(name + "_changed", Json::array({opposite})));
    }
    return steps;
}

// The `when` of the hide steps that end `steps` before `end` for the changed picture `name`,
// or null when they are not there.
Json whenAtEnd(const Json& steps, std::size_t end, const std::string& name) {
    for (std::size_t start = 0; start + 1 < end; ++start) {
        const Json& first = steps[start];
        if (!first.is_object() || first.value("do", "") != "hide" ||
            first.value("clip", "") != name + "_first" || !first.contains("when"))
            continue;
        const std::vector<Json> expected = hidesFor(name, first["when"]);
        if (expected.size() != end - start) continue;
        bool same = true;
        for (std::size_t i = 0; i < expected.size(); ++i)
            same = same && sameJson(steps[start + i], expected[i]);
        if (same) return first["when"];
    }
    return nullptr;
}

Json changedElement(const Json& first, const std::string& name, const Json& afterLook,
                    const Json& table, const Json& when) {
    Json element = Json::object();
    element["name"] = name;
    for (const char* key : {"x", "y", "rotation"})
        if (first.contains(key)) element[key] = first[key];
    element["look"] = first["look"];
    element["changed"] = {{"svg", resolvedLook(afterLook, table)["svg"]}, {"when", when}};
    return element;
}

// The loader adds a changed picture's steps after the scene's own, in content order, so the
// triples fold from the last one back while their steps end the list.
void foldChangedPictures(Json& scene, const Json& table) {
    if (!scene.contains("content") || !scene.contains("on_enter")) return;
    Json& content = scene["content"];
    Json steps = scene["on_enter"];
    std::size_t end = steps.size();
    std::size_t past = content.size();  // the triple looked at ends before this index
    while (past >= 3) {
        const std::size_t at = past - 3;
        const std::string name = content[at + 2].value("name", "");
        if (content[at].value("name", "") != name + "_changed" ||
            content[at + 1].value("name", "") != name + "_first" ||
            !isChangedTriple(content[at], content[at + 1], content[at + 2], table)) {
            --past;
            continue;
        }
        const Json when = whenAtEnd(steps, end, name);
        if (when.is_null()) break;
        end -= hidesFor(name, when).size();
        const Json folded = changedElement(content[at + 1], name, content[at]["look"], table, when);
        content.erase(content.begin() + static_cast<std::ptrdiff_t>(at),
                      content.begin() + static_cast<std::ptrdiff_t>(at + 3));
        content.insert(content.begin() + static_cast<std::ptrdiff_t>(at), folded);
        past = at;
    }
    if (end == steps.size()) return;
    Json kept = Json::array();
    for (std::size_t s = 0; s < end; ++s) kept.push_back(steps[s]);
    if (kept.empty()) {
        scene.erase("on_enter");
    } else {
        scene["on_enter"] = kept;
    }
}

// --- shapes and picture lists ---

// Named looks a frame entry or an interface override uses: their shape is not the one the
// loader gives a picture, since only an element's own look gets it.
std::set<std::string> namesOutsideElementLooks(Json& package) {
    std::set<std::string> names;
    const std::function<void(const Json&)> collect = [&](const Json& value) {
        if (value.is_string()) names.insert(value.get<std::string>());
        if (value.is_object() && value.contains("style")) collect(value["style"]);
    };
    forEachPackageElement(package, [&](Json& element) {
        if (element.contains("frames") && element["frames"].is_array())
            for (const Json& frame : element["frames"]) collect(frame);
    });
    const std::function<void(const Json&)> everyName = [&](const Json& value) {
        if (value.is_object()) {
            for (const auto& [key, member] : value.items()) {
                if ((key == "look" || key == "style") && member.is_string())
                    names.insert(member.get<std::string>());
                everyName(member);
            }
        } else if (value.is_array()) {
            for (const Json& member : value) everyName(member);
        }
    };
    if (package.contains("interface")) everyName(package["interface"]);
    // A look named by one of these is used the same way.
    const Json& table = package.contains("looks") ? package["looks"] : Json::object();
    for (std::size_t before = 0; before != names.size();) {
        before = names.size();
        for (const std::string& name : std::set<std::string>(names))
            if (table.contains(name)) collect(table[name]);
    }
    return names;
}

void dropPictureShape(Json& look) {
    if (!look.is_object() || look.contains("style") || !isPicture(look.value("svg", Json())))
        return;
    if (look.value("shape", "") == "rectangle") look.erase("shape");
}

void dropPictureShapes(Json& package) {
    const std::set<std::string> keep = namesOutsideElementLooks(package);
    if (package.contains("looks"))
        for (auto& [name, look] : package["looks"].items())
            if (!keep.count(name)) dropPictureShape(look);
    forEachPackageElement(package, [](Json& element) {
        if (element.contains("look")) dropPictureShape(element["look"]);
    });
}

// Frames that change the picture alone, one per frame ({} keeps the look's own).
Json picturesOf(const Json& frames, const Json& base) {
    if (!frames.is_array() || frames.size() < 2 || base.is_null()) return nullptr;
    Json pictures = Json::array();
    bool changes = false;
    for (const Json& frame : frames) {
        if (!frame.is_object() || frame.size() > 1 || (frame.size() == 1 && !frame.contains("svg")))
            return nullptr;
        const Json& svg = frame.empty() ? base.value("svg", Json("")) : frame["svg"];
        if (!svg.is_string()) return nullptr;
        changes = changes || !frame.empty();
        pictures.push_back(svg);
    }
    return changes ? pictures : Json(nullptr);
}

void writePictureLists(Json& package) {
    const Json table = package.contains("looks") ? package["looks"] : Json::object();
    forEachPackageElement(package, [&](Json& element) {
        if (!element.contains("frames") || !element.contains("look")) return;
        const Json pictures = picturesOf(element["frames"], resolvedLook(element["look"], table));
        if (pictures.is_null()) return;
        Json listed = Json::object();
        for (const auto& [key, value] : element.items()) {
            if (key == "frames") {
                listed["svgs"] = pictures;
            } else {
                listed[key] = value;
            }
        }
        element = listed;
    });
}

// --- unused named looks ---

void dropUnusedLooks(Json& package) {
    if (!package.contains("looks")) return;
    std::set<std::string> used;
    const std::function<void(const Json&, bool)> collect = [&](const Json& value, bool named) {
        if (value.is_string() && named) used.insert(value.get<std::string>());
        if (value.is_object()) {
            for (const auto& [key, member] : value.items())
                collect(member, key == "look" || key == "style");
        } else if (value.is_array()) {
            for (const Json& member : value) collect(member, true);
        }
    };
    for (const auto& [key, value] : package.items())
        if (key != "looks") collect(value, false);
    const Json& table = package["looks"];
    for (std::size_t before = 0; before != used.size();) {
        before = used.size();
        for (const std::string& name : std::set<std::string>(used))
            if (table.contains(name)) collect(table[name], false);
    }
    Json kept = Json::object();
    for (const auto& [name, look] : table.items())
        if (used.count(name)) kept[name] = look;
    package["looks"] = kept;
}

}  // namespace

void writeShortForms(Json& package) {
    const Json table = package.contains("looks") ? package["looks"] : Json::object();
    if (package.contains("scenes"))
        for (Json& scene : package["scenes"]) foldChangedPictures(scene, table);
    writePictureLists(package);
    dropPictureShapes(package);
    dropUnusedLooks(package);
}

}  // namespace convert
