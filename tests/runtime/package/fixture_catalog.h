#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/package/kind_catalog.h"

namespace runtime::testing {

// Stand-ins for the real kinds with a few parameters each, enough to exercise the
// loader's use of a catalog: ItemHolder, DropTarget, WheelLock, CollectionBoard.
class FixtureCatalog : public KindCatalog {
public:
    FixtureCatalog();
    const KindValidator* find(std::string_view kind) const override;

private:
    std::map<std::string, std::unique_ptr<KindValidator>, std::less<>> kinds_;
};

// The text of the package fixture tests/runtime/package/fixtures/<name>.json.
std::string fixtureText(const std::string& name);

}  // namespace runtime::testing
