/*
 * Chooses a scene's title through a chain of fallbacks in which the first match wins. Fixed roles
 * answer at once, then the scene's own first text, and after that the role decides which helper is
 * asked. The helpers only read the package and return an empty result when their key is absent,
 * which moves the choice on to the next source or to a plain title.
 */
#include "tools/convert_package/scene_titles.h"

#include <vector>

namespace convert {

namespace {

constexpr std::size_t kMostNamesInTitle = 3;

// Names past the limit are dropped without a mark: a, b, c, d gives "a, b, c".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kMostNamesInTitle; ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    return text;
}

std::vector<std::string> contentCaptions(const Json& scene) {
    std::vector<std::string> captions;
    if (!scene.contains("content")) return captions;
    for (const Json& element : scene["content"]) {
        if (!element.contains("look") || !element["look"].is_object()) continue;
        const std::string caption = element["look"].value("caption", "");
        // Without a line break `find` returns npos, and `substr` then keeps the whole caption.
        const std::string firstLine = caption.substr(0, caption.find('\n'));
        if (!firstLine.empty()) captions.push_back(firstLine);
    }
    return captions;
}

// The scene's own heading: the first text its content writes.
std::string heading(const Json& scene) {
    if (!scene.contains("content")) return "";
    for (const Json& element : scene["content"]) {
        if (!element.contains("text") || !element["text"].is_object()) continue;
        const std::string text = element["text"].value("text", "");
        if (!text.empty()) return text.substr(0, text.find('\n'));
    }
    return "";
}

std::vector<std::string> placedClips(const Json& package, const std::string& label) {
    std::vector<std::string> names;
    if (!package.contains("instances")) return names;
    for (const Json& instance : package["instances"]) {
        if (!instance.contains("scenes")) continue;
        for (const Json& scene : instance["scenes"])
            if (scene == label) names.push_back(instance.value("name", ""));
    }
    return names;
}

std::vector<std::string> offeredItems(const Json& scene) {
    std::vector<std::string> items;
    if (!scene.contains("on_enter")) return items;
    for (const Json& step : scene["on_enter"])
        if (step.value("do", "") == "add_list_fun") items.push_back(step.value("item", ""));
    return items;
}

// The first trigger that targets the scene and has a non-empty item list decides, and only its
// first item is used.
std::string closeUpItem(const Json& package, const std::string& label) {
    if (!package.contains("closeup_triggers")) return "";
    for (const Json& trigger : package["closeup_triggers"])
        if (trigger.value("target", "") == label && !trigger["items"].empty())
            return trigger["items"][0].get<std::string>();
    return "";
}

// With no names the title stands without a colon: "room 2", against "room 2: door, lamp".
std::string withWhat(std::string title, const std::vector<std::string>& what) {
    if (what.empty()) return title;
    return title + ": " + joined(what);
}

}  // namespace

std::string sceneTitle(const Json& package, const Json& scene, int roomNumber) {
    const std::string role = scene.value("role", "");
    const std::string label = scene.value("label", "");
    if (role == "title") return "title screen";
    if (role == "instructions") return "instructions screen";
    if (role == "setup") return "set-up";
    if (role == "end") return "end screen";
    // A close-up is named after its item even when it writes text of its own, so its heading is
    // passed over here.
    if (const std::string own = heading(scene); !own.empty() && role != "closeup") return own;
    if (role == "room" || role == "side_room") {
        const std::string kind = role == "room" ? "room " : "side room ";
        return withWhat(kind + std::to_string(roomNumber), contentCaptions(scene));
    }
    if (role == "closeup") {
        const std::string item = closeUpItem(package, label);
        return item.empty() ? "item close-up" : "close-up of the " + item;
    }
    // Any role not handled above, a missing one included, comes here. Each source is asked only
    // when the one before found nothing, so a title never mixes clips, items and captions.
    std::vector<std::string> what = placedClips(package, label);
    if (what.empty()) what = offeredItems(scene);
    if (what.empty()) what = contentCaptions(scene);
    return withWhat(role == "nested_view" ? "inner view" : "view", what);
}

}  // namespace convert
