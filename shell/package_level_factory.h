#pragma once

#include <string>

#include "runtime/kinds/kind_registry.h"
#include "runtime/package/picture_checks.h"
#include "shell/level_factory.h"

namespace shell {

// Builds levels from their package files with the level runtime. The shell meets the
// runtime only here, through the package loader.
class PackageLevelFactory final : public LevelFactory {
public:
    PackageLevelFactory(const runtime::KindRegistry& kinds, std::string storeLink)
        : kinds_(kinds), storeLink_(std::move(storeLink)) {}

    LevelLoad load(const LevelRequest& request, const LevelServices& services) override;

private:
    const runtime::KindRegistry& kinds_;
    std::string storeLink_;
    // A level opened again reads only the pictures changed since.
    runtime::PictureChecks pictures_;
};

}  // namespace shell
