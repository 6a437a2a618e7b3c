#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/package/kind_catalog.h"
#include "runtime/package/load_result.h"

namespace runtime {

// Reads and checks a whole level package. Nothing throws: every fault comes back as one
// PackageError naming the file, the field and the problem.
LoadResult loadPackageFile(const std::filesystem::path& path, const KindCatalog& kinds);
// The same for text already in memory; `fileName` names it in messages.
LoadResult loadPackageText(std::string_view text, std::string fileName, const KindCatalog& kinds);

}  // namespace runtime
