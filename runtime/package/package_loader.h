#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/package/kind_catalog.h"
#include "runtime/package/load_result.h"
#include "runtime/package/picture_files.h"

namespace runtime {

// Reads and checks a whole level package, its pictures in the art folders beside it. Nothing
// throws: every fault comes back as one PackageError naming the file, the field and the problem.
// `pictures` keeps what was found in the picture files across loads (a program that opens
// levels again holds one); every picture is still looked at on every load.
LoadResult loadPackageFile(const std::filesystem::path& path, const KindCatalog& kinds,
                           PictureChecks& pictures);
LoadResult loadPackageFile(const std::filesystem::path& path, const KindCatalog& kinds);
// The same for text already in memory; `fileName` names it in messages. Without `pictures` the
// pictures are neither looked for nor checked, and keep the names the text gives.
LoadResult loadPackageText(std::string_view text, std::string fileName, const KindCatalog& kinds,
                           PictureResolver* pictures = nullptr);

}  // namespace runtime
