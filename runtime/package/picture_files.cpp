/*
 * Replaces the picture names of a level package with the whole paths of checked SVG files. The
 * walk over a document passes each non-empty "svg" string and "svgs" entry to wholePathOf, which
 * works out the folder and file, has PictureChecks look at it and remembers the path. Built
 * elements go through the same lookup. Both share the remembered paths, so a name used many times
 * in one load is checked once.
 */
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
    // The size test refuses a bare ".svg". Refusing separators keeps a name inside its folder:
    // "door.svg" passes, while "../door.svg" and "a/door.svg" do not.
    return name.size() > kExtension.size() && endsWith(name, kExtension) &&
           name.find_first_of("/\\:") == std::string_view::npos && name.front() != '.';
}

// A folder's whole, lexically normal path ending in a separator, to which a plain file name is
// joined as it stands.
std::string wholeFolder(const std::filesystem::path& folder) {
    // absolute() uses the current directory of this moment, so a later change of directory does
    // not move the folder.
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
    // For levels/one.json this tries levels/art/one. With the error code given, a folder that is
    // missing or cannot be looked at counts as absent and does not throw.
    if (std::filesystem::is_directory(installed, error)) return {installed, folder / "art"};
    return {folder / "art", folder / ".." / ".." / "assets" / "art"};
}

PictureResolver::PictureResolver(const ArtFolders& folders, PictureChecks& checks)
    : levelFolder_(wholeFolder(folders.level)),
      sharedFolder_(wholeFolder(folders.shared)),
      openLevelFolder_(levelFolder_, checks),
      openSharedFolder_(sharedFolder_, checks),
      checks_(checks) {}

void PictureResolver::resolve(JsonDocument& document) {
    Trail trail;
    resolveAt(document, document.root(), trail);
}

void PictureResolver::resolve(Element& element, const std::string& path) {
    std::string problem;
    for (platform::Look& look : element.looks) {
        // An absolute path is taken as already resolved, so an element whose names were replaced
        // in the document passes through unchanged.
        if (look.svg.empty() || std::filesystem::path(look.svg).is_absolute()) continue;
        const std::string* whole = wholePathOf(look.svg, problem);
        if (!whole) failAt(joinPath(path, "svg"), problem);
        look.svg = *whole;
    }
    for (Element& child : element.children) resolve(child, joinPath(path, child.name));
}

std::string PictureResolver::Trail::spelled() const {
    std::string path;
    // The keys "scenes" and "svg" around the index 3 come out as "scenes[3].svg".
    for (const Step& step : steps_)
        path = step.index == kMember ? joinPath(path, step.key) : indexPath(path, step.index);
    return path;
}

// Where the picture `name` is; a plain file name in a whole, normal folder needs no further
// normalising.
std::optional<PictureResolver::Place> PictureResolver::placeOf(std::string_view name) const {
    if (name.starts_with(kSharedPrefix)) {
        // "shared/door.svg" becomes "door.svg" in the shared folder. "shared/a/door.svg" keeps a
        // slash after the prefix is cut and is refused.
        const std::string_view file = name.substr(kSharedPrefix.size());
        if (plainFileName(file))
            return Place{&openSharedFolder_, std::string(file), sharedFolder_ + std::string(file)};
    } else if (plainFileName(name)) {
        return Place{&openLevelFolder_, std::string(name), levelFolder_ + std::string(name)};
    }
    return std::nullopt;
}

const std::string* PictureResolver::wholePathOf(std::string_view name, std::string& problem) {
    const auto seen = resolved_.find(name);
    if (seen != resolved_.end()) return &seen->second;
    std::optional<Place> place = placeOf(name);
    if (!place) {
        problem = "the picture " + inQuotes(name) +
                  " must be a file name ending in .svg, or shared/ and one";
        return nullptr;
    }
    const PictureVerdict verdict = checks_.check(place->folder->file(place->name, place->whole));
    if (verdict.fault != PictureFault::None) {
        problem = pictureProblem(name, verdict);
        return nullptr;
    }
    // The map does not move its entries when it grows, so the pointer returned stays valid while
    // later names are added.
    return &resolved_.emplace(name, std::move(place->whole)).first->second;
}

// The walk keeps the way it went down as a trail, turned into a path only for a message.
void PictureResolver::resolveAt(JsonDocument& document, const JsonValue& value, Trail& trail) {
    if (value.isArray()) {
        const std::span<const JsonValue> elements = value.elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // A string in an ordinary array is not a picture; only an "svgs" list names pictures
            // by position.
            if (!elements[i].isArray() && !elements[i].isObject()) continue;
            trail.enter(i);
            resolveAt(document, elements[i], trail);
            trail.leave();
        }
        return;
    }
    for (const auto& [key, child] : value.members()) {
        // The type counts as well as the key: an "svg" that holds an object is walked like any
        // other member.
        const bool picture = key == "svg" && child.isString();
        const bool pictures = key == "svgs" && child.isArray();
        // An empty name takes the picture away, as a frame may.
        if (picture ? child.string().empty() : !pictures && !child.isArray() && !child.isObject())
            continue;
        // Each enter needs its leave, or the paths in later messages would carry steps the walk
        // has already left.
        trail.enter(key);
        if (pictures) {
            resolveList(document, child, trail);
        } else if (picture) {
            resolveName(document, child, trail);
        } else {
            resolveAt(document, child, trail);
        }
        trail.leave();
    }
}

// A clip's faces ("svgs"): one picture per frame; an empty name leaves its frame without one.
void PictureResolver::resolveList(JsonDocument& document, const JsonValue& list, Trail& trail) {
    const std::span<const JsonValue> names = list.elements();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].isString() || names[i].string().empty()) continue;
        trail.enter(i);
        resolveName(document, names[i], trail);
        trail.leave();
    }
}

void PictureResolver::resolveName(JsonDocument& document, const JsonValue& name,
                                  const Trail& trail) {
    std::string problem;
    const std::string* whole = wholePathOf(name.string(), problem);
    // failAt has to leave by an exception, since the path is dereferenced right after it.
    if (!whole) failAt(trail.spelled(), problem);
    document.replaceString(name, *whole);
}

}  // namespace runtime
