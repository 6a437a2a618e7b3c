#include "runtime/package/picture_files.h"

#include <system_error>

#include "runtime/package/json_node.h"

namespace runtime {

namespace {

constexpr std::string_view kSharedPrefix = "shared/";
constexpr std::string_view kExtension = ".svg";

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool plainFileName(std::string_view name) {
    return name.size() > kExtension.size() && endsWith(name, kExtension) &&
           name.find_first_of("/\\:") == std::string_view::npos && name.front() != '.';
}

// A folder's whole, lexically normal path ending in a separator, to which a plain file name is
// joined as it stands.
std::string wholeFolder(const std::filesystem::path& folder) {
    std::string whole = std::filesystem::absolute(folder).lexically_normal().string();
    if (whole.empty() || whole.back() != '/') whole.push_back('/');
    return whole;
}

std::string pictureProblem(std::string_view name, const PictureVerdict& verdict) {
    const std::string picture = "the picture " + inQuotes(name);
    switch (verdict.fault) {
        case PictureFault::Missing:
            return picture + " is missing from " +
                   (name.starts_with(kSharedPrefix) ? "the shared art folder"
                                                    : "the level's art folder");
        case PictureFault::TooLarge:
            return picture + " is larger than 8 MB";
        case PictureFault::Unreadable:
            return picture + " cannot be read";
        case PictureFault::NotSvg:
            return picture + " is not a usable SVG file: " + verdict.svgProblem;
        case PictureFault::None:
            break;
    }
    return {};
}

}  // namespace

ArtFolders artFoldersFor(const std::filesystem::path& packageFile) {
    const std::filesystem::path folder = packageFile.parent_path();
    const std::filesystem::path installed = folder / "art" / packageFile.stem();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return {installed, folder / "art"};
    return {folder / "art", folder / ".." / ".." / "assets" / "art"};
}

PictureResolver::PictureResolver(const ArtFolders& folders, PictureChecks& checks)
    : levelFolder_(wholeFolder(folders.level)),
      sharedFolder_(wholeFolder(folders.shared)),
      openLevelFolder_(levelFolder_, checks),
      openSharedFolder_(sharedFolder_, checks),
      checks_(checks) {}

void PictureResolver::resolve(nlohmann::json& document) {
    std::string path;
    resolveAt(document, path);
}

void PictureResolver::resolve(Element& element, const std::string& path) {
    for (platform::Look& look : element.looks)
        if (!look.svg.empty() && !std::filesystem::path(look.svg).is_absolute())
            look.svg = resolved(joinPath(path, "svg"), look.svg);
    for (Element& child : element.children) resolve(child, joinPath(path, child.name));
}

// Where the picture `name` at the field `path` is; a plain file name in a whole, normal folder
// needs no further normalising.
PictureResolver::Place PictureResolver::placeOf(const std::string& path,
                                                std::string_view name) const {
    if (name.starts_with(kSharedPrefix)) {
        const std::string_view file = name.substr(kSharedPrefix.size());
        if (plainFileName(file))
            return {&openSharedFolder_, std::string(file), sharedFolder_ + std::string(file)};
    } else if (plainFileName(name)) {
        return {&openLevelFolder_, std::string(name), levelFolder_ + std::string(name)};
    }
    failAt(path, "the picture " + inQuotes(name) +
                     " must be a file name ending in .svg, or shared/ and one");
}

const std::string& PictureResolver::resolved(const std::string& path, const std::string& name) {
    const auto seen = resolved_.find(name);
    if (seen != resolved_.end()) return seen->second;
    Place place = placeOf(path, name);
    const PictureVerdict verdict = checks_.check(place.folder->file(place.name, place.whole));
    if (verdict.fault != PictureFault::None) failAt(path, pictureProblem(name, verdict));
    return resolved_.emplace(name, std::move(place.whole)).first->second;
}

// `path` is the path of `value`, grown and cut back in place as the walk goes down and up:
// a path is only made into a message's string where a picture is named.
void PictureResolver::resolveAt(nlohmann::json& value, std::string& path) {
    const std::size_t length = path.size();
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            path.append(1, '[').append(std::to_string(i)).append(1, ']');
            resolveAt(value[i], path);
            path.resize(length);
        }
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, child] : value.items()) {
        if (length > 0) path.append(1, '.');
        path.append(key);
        if (key == "svgs" && child.is_array()) {
            resolveList(child, path);
        } else if (key != "svg" || !child.is_string()) {
            resolveAt(child, path);
        } else if (const std::string& name = child.get_ref<const std::string&>(); !name.empty()) {
            // An empty name takes the picture away, as a frame may.
            child = resolved(path, name);
        }
        path.resize(length);
    }
}

// A clip's faces ("svgs"): one picture per frame; an empty name leaves its frame without one.
void PictureResolver::resolveList(nlohmann::json& list, std::string& path) {
    const std::size_t length = path.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) continue;
        path.append(1, '[').append(std::to_string(i)).append(1, ']');
        list[i] = resolved(path, list[i].get<std::string>());
        path.resize(length);
    }
}

}  // namespace runtime
