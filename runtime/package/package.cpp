/*
 * Looks up fields and scenes by linear scan; the first match wins, null means none.
 */
#include "runtime/package/package.h"

namespace runtime {

const VarField* LevelPackage::field(std::string_view name) const {
    for (const VarField& entry : var) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const Scene* LevelPackage::scene(std::string_view label) const {
    for (const Scene& entry : scenes) {
        // An empty label matches nothing, so unlabelled scenes are not found this way.
        if (!label.empty() && entry.label == label) return &entry;
    }
    return nullptr;
}

const Scene* LevelPackage::sceneOnFrame(int frame) const {
    for (const Scene& entry : scenes) {
        if (entry.frame == frame) return &entry;
    }
    return nullptr;
}

}  // namespace runtime
