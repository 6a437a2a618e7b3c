/*
 * Joins file, path and problem with colons, omitting an empty path.
 */
#include "runtime/package/load_result.h"

namespace runtime {

std::string PackageError::message() const {
    std::string text = file + ": ";
    if (!path.empty()) text += path + ": ";
    return text + problem;
}

}  // namespace runtime
