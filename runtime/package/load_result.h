#pragma once

#include <string>
#include <variant>

#include "runtime/package/package.h"

namespace runtime {

// Why a package cannot be used: the file, the JSON path of the field (empty for the file
// as a whole) and what is wrong with it.
struct PackageError {
    std::string file;
    std::string path;
    std::string problem;

    // "Game1.json: drop_rules[3].target: ..." as shown to the player and logged.
    std::string message() const;
};

// Either a checked package or the first fault found in it.
class LoadResult {
public:
    LoadResult(LevelPackage package) : outcome_(std::move(package)) {}
    LoadResult(PackageError error) : outcome_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<LevelPackage>(outcome_); }
    const LevelPackage& package() const { return std::get<LevelPackage>(outcome_); }
    LevelPackage& package() { return std::get<LevelPackage>(outcome_); }
    const PackageError& error() const { return std::get<PackageError>(outcome_); }

private:
    std::variant<LevelPackage, PackageError> outcome_;
};

}  // namespace runtime
