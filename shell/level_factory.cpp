/*
 * Turns a level request into the path of its package file.
 */
#include "shell/level_factory.h"

#include "shell/settings.h"

namespace shell {

std::filesystem::path packagePath(const LevelRequest& request) {
    return request.assetFolder / (request.name + std::string(settings::kPackageExtension));
}

}  // namespace shell
