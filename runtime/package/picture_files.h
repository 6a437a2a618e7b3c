#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/package/elements.h"
#include "runtime/package/json_document.h"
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
    void resolve(JsonDocument& document);
    // The same for the pictures of a built element and its children that are still named
    // (those the interface template gives); `path` names the element in messages.
    void resolve(Element& element, const std::string& path);

private:
    struct Place {
        const OpenFolder* folder;
        std::string name;   // in the folder
        std::string whole;  // the file's whole path
    };

    // The way from the document to the value the walk is at, spelled out only for a message.
    class Trail {
    public:
        void enter(std::string_view key) { steps_.push_back({key, kMember}); }
        void enter(std::size_t index) { steps_.push_back({{}, index}); }
        void leave() { steps_.pop_back(); }
        std::string spelled() const;

    private:
        static constexpr std::size_t kMember = static_cast<std::size_t>(-1);
        struct Step {
            std::string_view key;
            std::size_t index;
        };
        std::vector<Step> steps_;
    };

    // The whole path of the picture `name`; null, with the problem said, for one that cannot
    // be used.
    const std::string* wholePathOf(std::string_view name, std::string& problem);
    std::optional<Place> placeOf(std::string_view name) const;
    void resolveAt(JsonDocument& document, const JsonValue& value, Trail& trail);
    void resolveList(JsonDocument& document, const JsonValue& list, Trail& trail);
    void resolveName(JsonDocument& document, const JsonValue& name, const Trail& trail);

    // Whole and lexically normal: the pictures are found whatever folder the game runs in.
    std::string levelFolder_;
    std::string sharedFolder_;
    OpenFolder openLevelFolder_;
    OpenFolder openSharedFolder_;
    PictureChecks& checks_;
    // Found by a name as it stands in the document, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // The paths of the names seen.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> resolved_;
};

}  // namespace runtime
