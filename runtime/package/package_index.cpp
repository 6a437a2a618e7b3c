/*
 * Answers what the checks ask about a parsed package by walking its lists, and turns a missing
 * answer into a failure at the caller's path. The stricter calls build on the looser ones:
 * requireGameScene and requireCloseUp start from requireScene, requireInstance from requirePlaced,
 * and that from placed. The package is only read; the set of items is what changes, filled through
 * addItem while the checks run, so requireItem depends on what ran before it.
 */
#include "runtime/package/package_index.h"

#include "runtime/package/json_node.h"

namespace runtime {

namespace {

const Element* findByName(const std::vector<Element>& elements, std::string_view name) {
    for (const Element& element : elements) {
        if (element.name == name) return &element;
    }
    return nullptr;
}

}  // namespace

// Keeps a reference, not a copy: the package must outlive the index, and its lists must not change
// while returned pointers and references are in use.
PackageIndex::PackageIndex(const LevelPackage& package) : package_(package) {}

const Scene& PackageIndex::requireScene(const std::string& label, const std::string& path) const {
    const Scene* scene = package_.scene(label);
    if (!scene) failAt(path, "no scene has the label " + inQuotes(label));
    return *scene;
}

const Scene& PackageIndex::requireGameScene(const std::string& label,
                                            const std::string& path) const {
    const Scene& scene = requireScene(label, path);
    if (!isGameRole(scene.role)) {
        failAt(path, inQuotes(label) + " is not a room, zoom view or close-up");
    }
    return scene;
}

const Scene& PackageIndex::requireCloseUp(const std::string& label, const std::string& path) const {
    const Scene& scene = requireScene(label, path);
    if (scene.role != SceneRole::CloseUp)
        failAt(path, inQuotes(label) + " is not an item close-up");
    return scene;
}

void PackageIndex::requireFlag(const std::string& name, const std::string& path) const {
    requireField(name, VarType::Boolean, path);
}

void PackageIndex::requireCounter(const std::string& name, const std::string& path) const {
    requireField(name, VarType::Number, path);
}

void PackageIndex::requireField(const std::string& name, VarType type,
                                const std::string& path) const {
    const VarField* field = package_.field(name);
    if (!field) failAt(path, "Var has no " + std::string(nameOf(type)) + " " + inQuotes(name));
    // The right name with the wrong type gets its own message, so a counter given where a flag is
    // needed is not reported as missing.
    if (field->type != type) {
        failAt(path,
               inQuotes(name) + " is a " + nameOf(field->type) + " in Var, not a " + nameOf(type));
    }
}

// The first match wins: an object in the scene's own content hides an instance of the same name,
// which in turn hides an interface object.
const Element* PackageIndex::placed(const Scene& scene, std::string_view name) const {
    if (const Element* content = findByName(scene.content, name)) return content;
    for (const Instance& instance : package_.instances) {
        if (instance.element.name != name) continue;
        for (const std::string& label : instance.scenes) {
            if (label == scene.label) return &instance.element;
        }
    }
    for (const InterfaceObject& object : package_.interfaceObjects) {
        if (object.element.name == name && object.spans(scene.frame)) return &object.element;
    }
    return nullptr;
}

const Element& PackageIndex::requirePlaced(const Scene& scene, const std::string& name,
                                           const std::string& path) const {
    const Element* element = placed(scene, name);
    if (!element)
        failAt(path, "nothing named " + inQuotes(name) + " is placed in " + inQuotes(scene.label));
    return *element;
}

const Element& PackageIndex::requireInstance(const Scene& scene, const std::string& name,
                                             const std::string& path) const {
    const Element& element = requirePlaced(scene, name, path);
    if (!element.isKind()) {
        failAt(path,
               inQuotes(name) + " in " + inQuotes(scene.label) + " is not a puzzle clip instance");
    }
    return element;
}

const Element* PackageIndex::placedAnywhere(std::string_view name) const {
    for (const Scene& scene : package_.scenes) {
        // Scenes without a game role are passed over, so an object that stands only there gives
        // null.
        if (!isGameRole(scene.role)) continue;
        if (const Element* element = placed(scene, name)) return element;
    }
    return nullptr;
}

// Knows only the items already recorded; asked too early, it would refuse one that a later check
// still adds. This is why checkKinds hands back the used-up items for checkItemRules to look at
// last.
void PackageIndex::requireItem(const std::string& item, const std::string& path) const {
    if (items_.count(item) == 0) {
        failAt(path, "no clip or scene offers the item " + inQuotes(item) +
                         ", and no close rule hands it to the bar");
    }
}

}  // namespace runtime
