#include "runtime/package/error_context.h"

#include <cctype>

namespace runtime {

namespace {

// The index written after `list[` at the start of `path`, or -1.
long indexAfter(const std::string& path, const std::string& list) {
    const std::string head = list + "[";
    if (path.compare(0, head.size(), head) != 0) return -1;
    std::size_t end = head.size();
    while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
    if (end == head.size() || end >= path.size() || path[end] != ']' || end - head.size() > 6)
        return -1;
    return std::stol(path.substr(head.size(), end - head.size()));
}

const nlohmann::json* entryAt(const nlohmann::json& document, const char* list, long index) {
    if (index < 0 || !document.is_object() || !document.contains(list)) return nullptr;
    const nlohmann::json& entries = document[list];
    if (!entries.is_array() || static_cast<std::size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

std::string describe(const nlohmann::json& scene) {
    if (!scene.is_object() || !scene.contains("title") || !scene["title"].is_string()) return "";
    const std::string title = scene["title"].get<std::string>();
    const std::string label = scene.contains("label") && scene["label"].is_string()
                                  ? scene["label"].get<std::string>()
                                  : "";
    return "in the scene " + (label.empty() ? "" : "\"" + label + "\", ") + title;
}

const nlohmann::json* sceneLabelled(const nlohmann::json& document, const nlohmann::json& label) {
    if (!document.contains("scenes") || !document["scenes"].is_array()) return nullptr;
    for (const nlohmann::json& scene : document["scenes"])
        if (scene.is_object() && scene.contains("label") && scene["label"] == label) return &scene;
    return nullptr;
}

}  // namespace

std::string sceneContextOf(const nlohmann::json& document, const std::string& path) {
    if (const nlohmann::json* scene = entryAt(document, "scenes", indexAfter(path, "scenes")))
        return describe(*scene);
    const nlohmann::json* instance = entryAt(document, "instances", indexAfter(path, "instances"));
    if (!instance || !instance->is_object() || !instance->contains("scenes")) return "";
    const nlohmann::json& placed = (*instance)["scenes"];
    if (!placed.is_array() || placed.empty()) return "";
    const nlohmann::json* scene = sceneLabelled(document, placed[0]);
    return scene ? describe(*scene) : "";
}

std::string withSceneContext(std::string problem, const nlohmann::json& document,
                             const std::string& path) {
    const std::string context = sceneContextOf(document, path);
    if (context.empty()) return problem;
    return problem + " (" + context + ")";
}

}  // namespace runtime
