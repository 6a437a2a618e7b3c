/*
 * Shortens a package by moving repeated looks, texts and frame entries into one table of named
 * styles. compactLooks walks the elements three times: the first walk strips values that say
 * nothing new, the second counts what is left in three StyleTables, and the third replaces shared
 * entries by their names. Naming runs between the last two, since it needs the full counts and
 * apply needs the names. The tables draw on one set of taken names, so their entries can go into a
 * single object without clashing.
 */
#include "tools/convert_package/look_compaction.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace convert {

namespace {

// Below this size a named look saves nothing worth a name.
constexpr std::size_t kSmallestNamedLook = 40;

Json without(const Json& look, const std::string& aside) {
    Json rest = look;
    if (!aside.empty()) rest.erase(aside);
    return rest;
}

// The key under which equal looks meet: sorted keys, so that key order does not matter.
std::string keyOf(const Json& look) {
    return nlohmann::json::parse(look.dump()).dump();
}

void forEachElementIn(Json& element, const std::function<void(Json&)>& visit) {
    if (!element.is_object()) return;
    visit(element);
    if (element.contains("children") && element["children"].is_array())
        for (Json& child : element["children"]) forEachElementIn(child, visit);
}

// "box12" gives "box", so numbered elements lend a common name; a name of digits alone gives
// "look".
std::string stemOf(const std::string& name) {
    std::string stem = name;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    return stem.empty() ? "look" : stem;
}

// Looks (or text looks, or frame entries) written more than once, with one field set aside
// that each use keeps for itself (the caption, the text; none for frame entries).
class StyleTable {
public:
    // `loose`: a field set aside to group looks, that the named look takes from its first
    // use and other uses change where theirs differs (the fill).
    StyleTable(std::string aside, std::string loose, std::string suffix,
               std::set<std::string>& taken)
        : aside_(std::move(aside)),
          loose_(std::move(loose)),
          suffix_(std::move(suffix)),
          taken_(taken) {}

    void count(const Json& look, const std::string& owner) {
        if (!look.is_object() || look.contains("style")) return;
        const Json rest = without(look, aside_);
        // Measured with the loose field still in but the one set aside gone, in bytes of compact
        // JSON.
        if (rest.dump().size() < kSmallestNamedLook) return;
        const std::string key = keyOf(without(rest, loose_));
        Entry& entry = entries_[key];
        if (entry.uses++ == 0) {
            entry.look = rest;
            entry.firstOwner = owner;
            order_.push_back(key);
        }
    }

    void nameShared() {
        for (const std::string& key : order_) {
            Entry& entry = entries_[key];
            if (entry.uses < 2) continue;
            std::string stem = stemOf(entry.firstOwner);
            // Looks have an empty suffix and go straight to numbers. If "box" is taken, a second
            // look becomes "box_2", a text "box_text" and a further text "box_text_2".
            if (taken_.count(stem)) stem += suffix_;
            std::string name = stem;
            for (int n = 2; taken_.count(name); ++n) name = stem + "_" + std::to_string(n);
            taken_.insert(name);
            entry.name = name;
        }
    }

    // The use as a named look and what it keeps for itself, or as it stands.
    Json apply(const Json& look, bool nameAlone) const {
        if (!look.is_object()) return look;
        // Must strip the same fields as count() does, or the lookup misses.
        const auto found = entries_.find(keyOf(without(without(look, aside_), loose_)));
        if (found == entries_.end() || found->second.name.empty()) return look;
        const Json& named = found->second.look;
        const bool keeps = !aside_.empty() && look.contains(aside_);
        const bool changes = !loose_.empty() && look.contains(loose_) &&
                             (!named.contains(loose_) || !sameJson(named[loose_], look[loose_]));
        // A use has no way to say that the named look's fill is absent, so one without a fill
        // stays written out.
        if (!loose_.empty() && !look.contains(loose_) && named.contains(loose_)) return look;
        if (!keeps && !changes && nameAlone) return found->second.name;
        // If "box" has the fill "red", a use with the fill "blue" and the caption "Go" becomes
        // {style: "box", fill: "blue", caption: "Go"}.
        Json use = Json{{"style", found->second.name}};
        if (changes) use[loose_] = look[loose_];
        if (keeps) use[aside_] = look[aside_];
        return use;
    }

    void addTo(Json& table) const {
        for (const std::string& key : order_) {
            const Entry& entry = entries_.at(key);
            if (!entry.name.empty()) table[entry.name] = entry.look;
        }
    }

private:
    struct Entry {
        int uses = 0;
        Json look;
        std::string firstOwner;
        // Stays empty for an entry used once; apply and addTo pass over such entries.
        std::string name;
    };
    std::string aside_;
    std::string loose_;
    std::string suffix_;
    // Shared with the other tables and not owned, so the set must outlive them.
    std::set<std::string>& taken_;
    std::map<std::string, Entry> entries_;
    // First-seen order, which decides who gets the plain name and how the table is laid out; the
    // map sorts by key instead.
    std::vector<std::string> order_;
};

// Frames that change the caption alone are written as the list of captions.
bool captionsOnly(const Json& frames) {
    if (frames.size() < 2) return false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Json& frame = frames[i];
        if (!frame.is_object() || frame.size() != 1 || !frame.contains("caption") ||
            !frame["caption"].is_string())
            return false;
        if (i > 0 && frame == frames[i - 1]) return false;  // runs say it shorter
    }
    return true;
}

Json captionsOf(const Json& frames) {
    Json captions = Json::array();
    for (const Json& frame : frames) captions.push_back(frame["caption"]);
    return captions;
}

// Frames A, A, B become A with run 2, then B: the last entry is compared without its count, and
// `run` is written only from the second equal frame on.
Json framesInRuns(const Json& frames) {
    Json runs = Json::array();
    int run = 0;
    for (const Json& frame : frames) {
        if (!runs.empty()) {
            Json last = runs.back();
            last.erase("run");
            if (sameJson(last, frame)) {
                ++run;
                Json entry = Json{{"run", run}};
                for (const auto& [key, value] : frame.items()) entry[key] = value;
                runs.back() = entry;
                continue;
            }
        }
        run = 1;
        runs.push_back(frame);
    }
    return runs;
}

}  // namespace

void forEachPackageElement(Json& package, const std::function<void(Json&)>& visit) {
    if (package.contains("scenes"))
        for (Json& scene : package["scenes"])
            if (scene.contains("content"))
                for (Json& element : scene["content"]) forEachElementIn(element, visit);
    if (package.contains("instances"))
        for (Json& instance : package["instances"]) forEachElementIn(instance, visit);
    if (package.contains("clues"))
        for (Json& clue : package["clues"]) visit(clue);
}

// The format's defaults, which a field need not repeat.
void dropDefaults(Json& element) {
    // Numbers compare by value, so 0.0 goes as well as 0.
    for (const char* key : {"x", "y", "rotation"})
        if (element.contains(key) && element[key] == 0) element.erase(key);
    if (element.contains("text") && element["text"].is_object())
        for (const char* key : {"wrap", "bold"})
            if (element["text"].contains(key) && element["text"][key] == false)
                element["text"].erase(key);
}

// A frame entry need not set a field to the value the element's look already gives it.
void dropUnchangedFrameFields(Json& element) {
    // A look that is not an object has no fields to compare with, so the frames stay as written.
    if (!element.contains("look") || !element["look"].is_object()) return;
    const Json& look = element["look"];
    for (Json& frame : element["frames"]) {
        if (!frame.is_object()) continue;
        Json kept = Json::object();
        for (const auto& [key, value] : frame.items())
            if (!look.contains(key) || !sameJson(look[key], value)) kept[key] = value;
        // A frame that matches the look in full becomes {} but keeps its place, so the number of
        // frames holds.
        frame = kept;
    }
}

Json compactLooks(Json& package) {
    // Runs before counting so that texts differing only in a written-out default, such as bold:
    // false, count as equal.
    forEachPackageElement(package, [](Json& element) {
        dropDefaults(element);
        if (element.contains("frames") && element["frames"].is_array())
            dropUnchangedFrameFields(element);
    });
    std::set<std::string> names;
    StyleTable looks("caption", "fill", "", names);
    StyleTable texts("text", "", "_text", names);
    StyleTable frames("", "", "_frame", names);
    forEachPackageElement(package, [&](Json& element) {
        const std::string owner = element.value("name", "clue");  // clues have no name
        if (element.contains("look")) looks.count(element["look"], owner);
        if (element.contains("text")) texts.count(element["text"], owner);
        if (element.contains("frames") && element["frames"].is_array())
            for (const Json& frame : element["frames"]) frames.count(frame, owner);
    });
    // Looks pick names first, so on a clash it is the text or the frame entry that gets the
    // suffix.
    looks.nameShared();
    texts.nameShared();
    frames.nameShared();
    forEachPackageElement(package, [&](Json& element) {
        if (element.contains("look")) element["look"] = looks.apply(element["look"], true);
        if (element.contains("text")) element["text"] = texts.apply(element["text"], false);
        if (element.contains("frames") && captionsOnly(element["frames"])) {
            // Rebuilt key by key so that `captions` stands where `frames` stood. A frame emptied
            // above, because its caption equals the look's, keeps a list from getting here.
            Json captioned = Json::object();
            for (const auto& [key, value] : element.items())
                captioned[key == "frames" ? "captions" : key] =
                    key == "frames" ? captionsOf(value) : value;
            element = captioned;
        } else if (element.contains("frames") && element["frames"].is_array()) {
            Json named = Json::array();
            for (const Json& frame : framesInRuns(element["frames"])) {
                if (frame.contains("run")) {
                    Json run = Json{{"run", frame["run"]}};
                    // Looked up without `run`, which is added after counting, and asked for as an
                    // object so that the count can stand beside the name: {run: 3, style:
                    // "box_frame"}.
                    const Json use = frames.apply(without(frame, "run"), false);
                    for (const auto& [key, value] : use.items()) run[key] = value;
                    named.push_back(run);
                } else {
                    named.push_back(frames.apply(frame, true));
                }
            }
            element["frames"] = named;
        }
    });
    Json table = Json::object();
    looks.addTo(table);
    texts.addTo(table);
    frames.addTo(table);
    return table;
}

}  // namespace convert
