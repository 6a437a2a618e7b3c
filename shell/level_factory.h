#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "shell/level_handle.h"
#include "shell/level_services.h"

namespace shell {

// A level asked for by relative name ("Game3"), looked up in the app's asset folder.
struct LevelRequest {
    std::string name;
    std::filesystem::path assetFolder;
};

// The package file a request stands for: "<asset folder>/Game3.json".
std::filesystem::path packagePath(const LevelRequest& request);

// A built level, or one line of text naming the package file and what is wrong with it.
using LevelLoad = std::variant<std::unique_ptr<LevelHandle>, std::string>;

// Builds levels from their packages; the shell knows levels only through this.
class LevelFactory {
public:
    virtual ~LevelFactory() = default;
    // Builds a fresh level with its state at its initial values. The shell then shows its root,
    // which, if it is a clip, enters its first frame there. Everything the level ever runs
    // must be owned by the returned handle.
    virtual LevelLoad load(const LevelRequest& request, const LevelServices& services) = 0;
};

}  // namespace shell
