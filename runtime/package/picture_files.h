#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/package/elements.h"

namespace runtime {

// Where a level's pictures are: its own, and those several levels share.
struct ArtFolders {
    std::filesystem::path level;
    std::filesystem::path shared;
};

// The art folders of a package file. Installed, the packages share the asset folder and their
// pictures lie in its art/<package name>/, the shared ones in its art/. A package read from its
// level's source folder has its pictures in that folder's art/ and the shared ones in the
// repository's assets/art/.
ArtFolders artFoldersFor(const std::filesystem::path& packageFile);

// Replaces the picture name of every "svg" field in the document with the path of its file,
// after checking that the name is one a package may give ("door.svg" in the level's folder,
// "shared/door.svg" in the shared one), that the file is there and that it holds an SVG
// picture. Fails with a PackageProblem at the field.
void resolvePictures(nlohmann::json& document, const ArtFolders& folders);

// The same for the pictures of a built element and its children that are still named (those
// the interface template gives); `path` names the element in messages.
void resolveElementPictures(Element& element, const std::string& path, const ArtFolders& folders);

// Empty when `text` is a whole SVG document with a size, else what is wrong with it.
std::string svgProblem(std::string_view text);

}  // namespace runtime
