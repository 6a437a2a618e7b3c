#pragma once

#include "shell/level_factory.h"

namespace shell {

// Stands in while the app is built without the level runtime: every level view then shows
// why its level cannot be shown, and home still works.
class MissingPackageFactory final : public LevelFactory {
  public:
    LevelLoad load(const LevelRequest& request, const LevelServices& services) override;
};

}  // namespace shell
