/*
 * Adds the scene a fault lies in to an error message, working from the fault's path and the raw
 * JSON document. The path's leading index picks a scene directly, or an instance whose first
 * listed scene is then looked up by label. Whatever is missing or of the wrong type yields an
 * empty context, so the message itself still gets through.
 */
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
    // Demands one to six digits and a closing bracket; the limit keeps stol within range. For
    // "scenes[12].title" the digits run from 7 to 9 and give 12, while "scenes[]" gives -1.
    if (end == head.size() || end >= path.size() || path[end] != ']' || end - head.size() > 6)
        return -1;
    return std::stol(path.substr(head.size(), end - head.size()));
}

const JsonValue* entryAt(const JsonValue& document, const char* list, long index) {
    const JsonValue* entries = index < 0 ? nullptr : document.find(list);
    if (!entries || !entries->isArray() || static_cast<std::size_t>(index) >= entries->size())
        return nullptr;
    return &entries->elements()[static_cast<std::size_t>(index)];
}

// A missing key, a value that is not a string and an empty string all look alike here. The view
// points into the document.
std::string_view stringAt(const JsonValue& object, const char* key) {
    const JsonValue* value = object.find(key);
    return value && value->isString() ? value->string() : std::string_view();
}

std::string describe(const JsonValue& scene) {
    const JsonValue* title = scene.find("title");
    if (!title || !title->isString()) return "";
    const std::string label(stringAt(scene, "label"));
    return "in the scene " + (label.empty() ? "" : "\"" + label + "\", ") +
           std::string(title->string());
}

const JsonValue* sceneLabelled(const JsonValue& document, const JsonValue& label) {
    const JsonValue* scenes = document.find("scenes");
    if (!scenes || !scenes->isArray()) return nullptr;
    for (const JsonValue& scene : scenes->elements()) {
        const JsonValue* own = scene.find("label");
        if (own && *own == label) return &scene;
    }
    return nullptr;
}

}  // namespace

std::string sceneContextOf(const JsonValue& document, const std::string& path) {
    // A path into an existing scene ends here, even when that scene has no title.
    if (const JsonValue* scene = entryAt(document, "scenes", indexAfter(path, "scenes")))
        return describe(*scene);
    const JsonValue* instance = entryAt(document, "instances", indexAfter(path, "instances"));
    const JsonValue* placed = instance ? instance->find("scenes") : nullptr;
    if (!placed || !placed->isArray() || placed->size() == 0) return "";
    const JsonValue* scene = sceneLabelled(document, placed->elements()[0]);
    return scene ? describe(*scene) : "";
}

std::string withSceneContext(std::string problem, const JsonValue& document,
                             const std::string& path) {
    const std::string context = sceneContextOf(document, path);
    if (context.empty()) return problem;
    return problem + " (" + context + ")";
}

}  // namespace runtime
