/*
 * Rewrites level packages as compact format 2 text and checks each result by loading it again.
 * convertPackage takes format 1, leaves out what the loader can restore, adds scene titles and
 * shared looks and then applies the short forms; shortenPackage applies just the short forms to
 * format 2. New text is returned only if the packages loaded before and after are equal, apart
 * from the parts that comparable sets aside. Otherwise the caller gets a failure that names the
 * first difference.
 */
#include "tools/convert_package/convert_package.h"

#include <algorithm>
#include <set>

#include "runtime/package/derived_flags.h"
#include "runtime/package/interface_table.h"
#include "runtime/package/package_loader.h"
#include "tools/convert_package/interface_overrides.h"
#include "tools/convert_package/look_compaction.h"
#include "tools/convert_package/pretty_json.h"
#include "tools/convert_package/scene_titles.h"
#include "tools/convert_package/short_forms.h"

namespace convert {

namespace {

// A walkthrough is cut into pieces of about this many characters, at spaces.
constexpr std::size_t kTextPiece = 150;

// True for false in a Boolean, 0 in a Number and null in a String. An empty string is not a
// default and stays written out, as does the value of any other type.
bool isDefaultInitial(const Json& field) {
    if (!field.contains("initial")) return false;
    const Json& initial = field["initial"];
    const std::string type = field.value("type", "");
    return (type == "Boolean" && initial == false) || (type == "Number" && initial == 0) ||
           (type == "String" && initial.is_null());
}

// Derived flags are left out, since the loader works them out again. A Boolean with nothing but a
// name and type left shrinks to its bare name: {name: coin1Taken, type: Boolean, initial: false}
// becomes "coin1Taken". The size test keeps the full object when there is any further key, which
// would otherwise be lost.
Json ownFields(const Json& var, const std::set<std::string>& derived) {
    Json fields = Json::array();
    for (const Json& field : var) {
        if (derived.count(field.value("name", ""))) continue;
        Json kept = field;
        if (isDefaultInitial(kept)) kept.erase("initial");
        const bool plainFlag = kept.size() == 2 && kept.value("type", "") == "Boolean";
        fields.push_back(plainFlag ? kept["name"] : kept);
    }
    return fields;
}

Json titledScenes(const Json& package) {
    Json scenes = Json::array();
    int rooms = 0;
    for (const Json& scene : package["scenes"]) {
        const std::string role = scene.value("role", "");
        // Counted before the title is made, so the first room is given 1. Side rooms share the
        // count, and other scenes receive the number of rooms so far.
        if (role == "room" || role == "side_room") ++rooms;
        Json titled = Json::object();
        for (const auto& [key, value] : scene.items()) {
            titled[key] = value;
            // The keys are copied one by one so that the title can follow directly after the
            // label.
            if (key == "label") titled["title"] = sceneTitle(package, scene, rooms);
        }
        // A scene without a label gets its title at the end.
        if (!titled.contains("title")) titled["title"] = sceneTitle(package, scene, rooms);
        scenes.push_back(titled);
    }
    return scenes;
}

// A drop rule's target need not say it stands on frame 1.
void dropDefaultTargetStates(Json& package) {
    if (!package.contains("drop_rules")) return;
    // Only an object whose single key is frame with value 1 matches; a state with any further key
    // is kept.
    for (Json& rule : package["drop_rules"])
        if (rule.contains("target_state") && rule["target_state"] == Json{{"frame", 1}})
            rule.erase("target_state");
}

// Pieces end at line breaks, or at a space once they are long; blank lines join the line
// before them.
Json textInPieces(const std::string& text) {
    if (text.size() <= kTextPiece) return text;
    Json pieces = Json::array();
    std::size_t start = 0;
    while (start < text.size()) {
        // Finds the last break of a run of line breaks: for "ab\n\ncd" the search gives 4 and end
        // becomes 3, so both breaks stay with "ab". If no further text follows a break, or the
        // line is longer than kTextPiece, the cut moves to the first space at least that far on,
        // so a piece can exceed the limit.
        std::size_t end = text.find_first_not_of('\n', text.find('\n', start));
        if (end != std::string::npos) --end;
        if (end == std::string::npos || end - start > kTextPiece) {
            end = text.find(' ', start + kTextPiece);
        }
        // The space or break goes with the piece it ends, so joining the pieces gives back the
        // exact text.
        end = end == std::string::npos ? text.size() : end + 1;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// The loaded package with what format 2 adds or orders otherwise, and where its steps are
// written, set aside.
runtime::LevelPackage comparable(runtime::LevelPackage package) {
    package.format = runtime::kPackageFormat;
    // Flags that were left out and derived again may stand elsewhere in the list, so order must
    // not count as a difference.
    std::sort(package.var.begin(), package.var.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    // Because titles are cleared on both sides, a changed title goes unnoticed by every comparison
    // made through here.
    for (runtime::Scene& scene : package.scenes) {
        scene.title.clear();
        scene.stepPaths.clear();
    }
    for (runtime::InterfaceObject& object : package.interfaceObjects) object.path.clear();
    return package;
}

// A format 1 ripple of neither form is given the standard one by the conversion.
void adoptStandardRipple(runtime::LevelPackage& before, const runtime::LevelPackage& after) {
    for (runtime::InterfaceObject& object : before.interfaceObjects) {
        if (object.element.name != "effect_mc") continue;
        // A ripple of a known form is left as it is, so a change that the conversion makes to it
        // still shows up in the comparison.
        if (runtime::isRippleForm(object.element.looks.size())) continue;
        for (const runtime::InterfaceObject& standard : after.interfaceObjects)
            if (standard.element.name == "effect_mc") object.element = standard.element;
    }
}

// Names the first unequal scene by its index from zero and its label, such as scenes[2] ("p3")
// content. Whatever is not a difference in content is put down to on_enter.
std::string sceneDifference(const std::vector<runtime::Scene>& a,
                            const std::vector<runtime::Scene>& b) {
    if (a.size() != b.size()) return "scenes (their number)";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const std::string part = a[i].content != b[i].content ? "content" : "on_enter";
        return "scenes[" + std::to_string(i) + "] (\"" + a[i].label + "\") " + part;
    }
    return "";
}

// Call it only with unequal packages: the last line is reached by elimination, so two equal ones
// would get that answer as well.
std::string firstDifference(const runtime::LevelPackage& a, const runtime::LevelPackage& b) {
    if (a.var != b.var) return "Var";
    if (a.scenes != b.scenes) return sceneDifference(a.scenes, b.scenes);
    if (a.instances != b.instances) return "instances";
    if (a.interfaceObjects != b.interfaceObjects) return "interface";
    if (a.walkthrough != b.walkthrough) return "walkthrough";
    return "the rules or navigation";
}

Conversion failed(std::string message) {
    return {Conversion::Outcome::Failed, "", std::move(message)};
}

}  // namespace

Conversion convertPackage(std::string_view text, const std::string& fileName,
                          const runtime::KindCatalog& kinds) {
    Json original;
    try {
        original = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return failed(fileName + ": " + error.what());
    }
    // A package with no format counts as format 1. A current one returns with empty text and is
    // not loaded, so the caller keeps the text it has.
    if (original.value("format", 0) >= 2) return {Conversion::Outcome::AlreadyCurrent, "", ""};
    // Loaded before anything is rewritten: the derived flags are read from this package, and the
    // result is measured against it.
    const runtime::LoadResult before = runtime::loadPackageText(text, fileName, kinds);
    if (!before.ok()) return failed(before.error().message());

    std::set<std::string> derived;
    for (const runtime::DerivedFlag& flag : runtime::derivedFlags(before.package(), kinds))
        derived.insert(flag.name);

    // Titles, target states and looks are dealt with on this copy first, because the loop below
    // reads its values from it.
    Json body = original;
    body["scenes"] = titledScenes(original);
    dropDefaultTargetStates(body);
    const Json looks = compactLooks(body);
    std::string problem;
    const auto interface = interfaceOverrides(original["interface"], problem);
    if (!interface) return failed(fileName + ": interface: " + problem);

    Json converted = Json::object();
    // Builds a new object key by key to keep the original order and to place the shared looks
    // right after variant.
    for (const auto& [key, value] : body.items()) {
        if (key == "format") {
            converted[key] = runtime::kPackageFormat;
        } else if (key == "Var") {
            converted[key] = ownFields(value, derived);
        } else if (key == "interface") {
            converted[key] = *interface;
        } else if (key == "walkthrough" && value.is_string()) {
            converted[key] = textInPieces(value.get<std::string>());
        } else {
            converted[key] = value;
        }
        if (key == "variant" && !looks.empty()) converted["looks"] = looks;
    }

    writeShortForms(converted);
    Conversion result{Conversion::Outcome::Converted, prettyJson(converted), ""};
    // Loads the very text that would be returned, so a mistake in the short forms or in the
    // printing is caught as well.
    const runtime::LoadResult after = runtime::loadPackageText(result.text, fileName, kinds);
    if (!after.ok())
        return failed("the converted package does not load: " + after.error().message());
    runtime::LevelPackage a = comparable(before.package());
    // Applied to the old side only, before comparing, since this one change is intended and would
    // otherwise be reported as a difference.
    adoptStandardRipple(a, after.package());
    const runtime::LevelPackage b = comparable(after.package());
    if (!(a == b))
        return failed(fileName + ": the converted package differs in " + firstDifference(a, b));
    return result;
}

// Returns an empty string for equal packages. A text that does not load also gives a message, so a
// non-empty answer does not always mean that the contents differ.
std::string packageDifference(std::string_view before, std::string_view after,
                              const std::string& fileName, const runtime::KindCatalog& kinds) {
    const runtime::LoadResult a = runtime::loadPackageText(before, fileName, kinds);
    if (!a.ok()) return "the first package does not load: " + a.error().message();
    const runtime::LoadResult b = runtime::loadPackageText(after, fileName, kinds);
    if (!b.ok()) return "the second package does not load: " + b.error().message();
    const runtime::LevelPackage first = comparable(a.package());
    const runtime::LevelPackage second = comparable(b.package());
    return first == second ? "" : firstDifference(first, second);
}

Conversion shortenPackage(std::string_view text, const std::string& fileName,
                          const runtime::KindCatalog& kinds) {
    Json package;
    try {
        package = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return failed(fileName + ": " + error.what());
    }
    if (package.value("format", 0) < 2)
        return failed(fileName + ": a format 1 package; convert it to format 2 first");
    writeShortForms(package);
    Conversion result{Conversion::Outcome::Converted, prettyJson(package), ""};
    // Compares the exact text, layout included, so running the tool on its own output changes
    // nothing. This comes before the loading check, so an unchanged text is reported as current
    // without being loaded.
    if (result.text == text) return {Conversion::Outcome::AlreadyCurrent, "", ""};
    const std::string difference = packageDifference(text, result.text, fileName, kinds);
    if (!difference.empty())
        return failed(fileName + ": the shorter package differs in " + difference);
    return result;
}

}  // namespace convert
