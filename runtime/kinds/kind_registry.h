#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"
#include "runtime/kinds/level_operations.h"
#include "runtime/package/elements.h"
#include "runtime/package/kind_catalog.h"

namespace runtime {

// An element of a level package, held together with the package it belongs to: what is
// built from it points at its parts (its looks, its children) instead of copying them.
using ElementHandle = std::shared_ptr<const Element>;

// Everything a kind is built from: its instance in the package, the level it serves and a
// way to build its children (which may be kinds themselves) as any element is built.
struct KindBuild {
    const Element& element;
    LevelOperations& level;
    ElementHandle handle;  // `element`, held with its package
    std::function<platform::DisplayPtr(ElementHandle)> buildElement;

    // A part of the element (a child, its looks) held the same way.
    template <class Part>
    std::shared_ptr<const Part> share(const Part& part) const {
        return std::shared_ptr<const Part>(handle, &part);
    }
    platform::DisplayPtr buildChild(const Element& child) const {
        return buildElement(share(child));
    }
};

// The puzzle clip kinds by name: how to check an instance's parameters and how to build it.
class KindRegistry final : public KindCatalog {
public:
    using Factory = std::function<platform::DisplayPtr(const KindBuild&)>;

    void add(std::string kind, std::unique_ptr<KindValidator> validator, Factory factory);
    const KindValidator* find(std::string_view kind) const override;
    // Null for a kind the registry does not know (the loader has refused such packages).
    platform::DisplayPtr build(const KindBuild& build) const;

private:
    struct Entry {
        std::unique_ptr<KindValidator> validator;
        Factory factory;
    };
    std::map<std::string, Entry, std::less<>> kinds_;
};

}  // namespace runtime
