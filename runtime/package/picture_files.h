#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/package/elements.h"
#include "runtime/package/picture_checks.h"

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

// Finds and checks the pictures of one load. Each name is checked the first time it stands
// in the package: that it is one a package may give ("door.svg" in the level's folder,
// "shared/door.svg" in the shared one), that the file is there and that it holds an SVG
// picture (through `checks`, which reads only files that changed since it last read them).
// Every fault fails with a PackageProblem at the field.
class PictureResolver {
public:
    PictureResolver(const ArtFolders& folders, PictureChecks& checks);

    // Replaces the picture name of every "svg" field and "svgs" list in the document with the
    // whole path of its file.
    void resolve(nlohmann::json& document);
    // The same for the pictures of a built element and its children that are still named
    // (those the interface template gives); `path` names the element in messages.
    void resolve(Element& element, const std::string& path);

private:
    struct Place {
        const OpenFolder* folder;
        std::string name;   // in the folder
        std::string whole;  // the file's whole path
    };

    const std::string& resolved(const std::string& path, const std::string& name);
    Place placeOf(const std::string& path, std::string_view name) const;
    void resolveAt(nlohmann::json& value, std::string& path);
    void resolveList(nlohmann::json& list, std::string& path);

    // Whole and lexically normal: the pictures are found whatever folder the game runs in.
    std::string levelFolder_;
    std::string sharedFolder_;
    OpenFolder openLevelFolder_;
    OpenFolder openSharedFolder_;
    PictureChecks& checks_;
    std::unordered_map<std::string, std::string> resolved_;  // the paths of the names seen
};

}  // namespace runtime
