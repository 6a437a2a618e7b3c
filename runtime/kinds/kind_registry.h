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

// Everything a kind is built from: its instance in the package, the level it serves and a
// way to build its children (which may be kinds themselves) as any element is built.
// `buildOwned` builds an element whose kinds serve `through` instead of the level: a kind
// that owns clips of its own passes them operations of its own (a ForwardingLevelOperations
// that it keeps as long as them). Left empty, owned clips serve the level.
struct KindBuild {
    const Element& element;
    LevelOperations& level;
    std::function<platform::DisplayPtr(const Element&)> buildChild;
    std::function<platform::DisplayPtr(const Element&, LevelOperations& through)> buildOwned = {};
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
