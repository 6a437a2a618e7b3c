#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace runtime {

// Why a package file gave no text, as shown after its name: "the file is missing".
struct FileProblem {
    std::string problem;
};

// The whole text of a package file. Only a regular file is read, and only one within
// PackageLimits::kFileBytes: a named pipe in its place must not block the game, nor a link
// to a device feed it without end.
std::variant<std::string, FileProblem> readPackageFile(const std::filesystem::path& path);

}  // namespace runtime
