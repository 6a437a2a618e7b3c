#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/package/package.h"

namespace runtime {

// Look-ups the checks share: scenes by label, Var fields by name and type, what is placed
// in each scene, and the items the level knows. Each require* call fails at `path` with a
// message naming what is missing.
class PackageIndex {
public:
    explicit PackageIndex(const LevelPackage& package);

    const LevelPackage& package() const { return package_; }

    const Scene& requireScene(const std::string& label, const std::string& path) const;
    const Scene& requireGameScene(const std::string& label, const std::string& path) const;
    const Scene& requireCloseUp(const std::string& label, const std::string& path) const;
    void requireFlag(const std::string& name, const std::string& path) const;
    void requireCounter(const std::string& name, const std::string& path) const;

    // The object of that name built on the scene: content, an instance or an interface
    // object whose span holds the scene's frame.
    const Element* placed(const Scene& scene, std::string_view name) const;
    const Element& requirePlaced(const Scene& scene, const std::string& name,
                                 const std::string& path) const;
    const Element& requireInstance(const Scene& scene, const std::string& name,
                                   const std::string& path) const;
    // The object of that name in any game scene, or null.
    const Element* placedAnywhere(std::string_view name) const;

    void addItem(const std::string& item) { items_.insert(item); }
    void requireItem(const std::string& item, const std::string& path) const;

private:
    void requireField(const std::string& name, VarType type, const std::string& path) const;

    const LevelPackage& package_;
    std::set<std::string> items_;
};

}  // namespace runtime
