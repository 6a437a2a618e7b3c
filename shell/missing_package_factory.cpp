/*
 * Answers every request with a reason text and never a level, choosing the text by whether the
 * package file exists.
 */
#include "shell/missing_package_factory.h"

#include <system_error>

namespace shell {

LevelLoad MissingPackageFactory::load(const LevelRequest& request, const LevelServices&) {
    const std::filesystem::path path = packagePath(request);
    // With an error code, exists() returns false on a failed check instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return path.string() + ": the level package file is missing";
    return path.string() + ": this build has no level runtime to run the package";
}

}  // namespace shell
