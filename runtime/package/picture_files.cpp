#include "runtime/package/picture_files.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "runtime/package/json_node.h"

namespace runtime {

namespace {

constexpr std::string_view kSharedPrefix = "shared/";
constexpr std::string_view kExtension = ".svg";
// No picture of a level comes near this; a larger file is not read whole into memory.
constexpr std::uintmax_t kMaxPictureBytes = 8u << 20;

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool plainFileName(std::string_view name) {
    return name.size() > kExtension.size() && endsWith(name, kExtension) &&
           name.find_first_of("/\\:") == std::string_view::npos && name.front() != '.';
}

std::filesystem::path pictureFile(const std::string& path, std::string_view name,
                                  const ArtFolders& folders) {
    if (name.starts_with(kSharedPrefix)) {
        const std::string_view file = name.substr(kSharedPrefix.size());
        if (plainFileName(file)) return folders.shared / file;
    } else if (plainFileName(name)) {
        return folders.level / name;
    }
    failAt(path, "the picture " + inQuotes(name) +
                     " must be a file name ending in .svg, or shared/ and one");
}

std::string readPicture(const std::string& path, std::string_view name,
                        const std::filesystem::path& file) {
    const std::string where =
        name.starts_with(kSharedPrefix) ? "the shared art folder" : "the level's art folder";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        failAt(path, "the picture " + inQuotes(name) + " is missing from " + where);
    if (std::filesystem::file_size(file, error) > kMaxPictureBytes)
        failAt(path, "the picture " + inQuotes(name) + " is larger than 8 MB");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) failAt(path, "the picture " + inQuotes(name) + " cannot be read");
    return text.str();
}

// The whole path of the picture `name` at the field `path`, checked.
std::string resolvedPicture(const std::string& path, const std::string& name,
                            const ArtFolders& folders) {
    const std::filesystem::path file = pictureFile(path, name, folders);
    const std::string problem = svgProblem(readPicture(path, name, file));
    if (!problem.empty())
        failAt(path, "the picture " + inQuotes(name) + " is not a usable SVG file: " + problem);
    // Whole paths: the picture is found whatever folder the game runs in.
    return std::filesystem::absolute(file).lexically_normal().string();
}

// A clip's faces ("svgs"): one picture per frame.
void resolvePictureList(nlohmann::json& list, const std::string& path, const ArtFolders& folders) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) continue;
        list[i] = resolvedPicture(indexPath(path, i), list[i].get<std::string>(), folders);
    }
}

void resolveAt(nlohmann::json& value, const std::string& path, const ArtFolders& folders) {
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            resolveAt(value[i], indexPath(path, i), folders);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, child] : value.items()) {
        const std::string childPath = joinPath(path, key);
        if (key == "svgs" && child.is_array()) {
            resolvePictureList(child, childPath, folders);
            continue;
        }
        if (key != "svg" || !child.is_string()) {
            resolveAt(child, childPath, folders);
            continue;
        }
        const std::string name = child.get<std::string>();
        // An empty name takes the picture away, as a frame may.
        if (name.empty()) continue;
        child = resolvedPicture(childPath, name, folders);
    }
}

// Reads the tags of an XML text, checking that each one closed closes the last one opened.
class TagScanner {
public:
    explicit TagScanner(std::string_view text) : text_(text) {}

    std::string problem() {
        while (at_ < text_.size()) {
            const std::size_t open = text_.find('<', at_);
            if (open == std::string_view::npos) break;
            at_ = open;
            const std::string fault = readMarkup();
            if (!fault.empty()) return fault;
        }
        if (!sawRoot_) return "it holds no svg element";
        if (!open_.empty()) return "it ends before <" + open_.back() + "> is closed";
        return {};
    }

private:
    std::string skipTo(std::string_view end, std::string_view what) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos) return "it ends inside " + std::string(what);
        at_ = found + end.size();
        return {};
    }

    std::string readMarkup() {
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with("<?")) return skipTo("?>", "a processing instruction");
        if (rest.starts_with("<!--")) return skipTo("-->", "a comment");
        if (rest.starts_with("<![CDATA[")) return skipTo("]]>", "a CDATA section");
        if (rest.starts_with("<!")) return skipTo(">", "a declaration");
        return readTag();
    }

    std::string readTag() {
        const bool closing = text_.substr(at_).starts_with("</");
        std::size_t end = at_ + (closing ? 2 : 1);
        const std::size_t nameStart = end;
        while (end < text_.size() && !isNameEnd(text_[end])) ++end;
        const std::string name(text_.substr(nameStart, end - nameStart));
        if (name.empty()) return "a tag without a name";
        char quote = 0;
        for (; end < text_.size(); ++end) {
            const char c = text_[end];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        if (end >= text_.size()) return "it ends inside the tag <" + name + ">";
        const std::string_view tag = text_.substr(at_, end + 1 - at_);
        at_ = end + 1;
        if (closing) return close(name);
        return open(name, tag, tag.size() >= 2 && tag[tag.size() - 2] == '/');
    }

    static bool isNameEnd(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/';
    }

    std::string open(const std::string& name, std::string_view tag, bool selfClosing) {
        if (!sawRoot_) {
            if (name != "svg") return "its first element is <" + name + ">, not <svg>";
            sawRoot_ = true;
            const bool sized = tag.find("viewBox") != std::string_view::npos ||
                               (tag.find("width") != std::string_view::npos &&
                                tag.find("height") != std::string_view::npos);
            if (!sized) return "the svg element has neither a viewBox nor a width and height";
        } else if (open_.empty()) {
            return "<" + name + "> follows the closed svg element";
        }
        if (!selfClosing) open_.push_back(name);
        return {};
    }

    std::string close(const std::string& name) {
        if (open_.empty()) return "</" + name + "> closes nothing";
        if (open_.back() != name) return "</" + name + "> closes <" + open_.back() + ">";
        open_.pop_back();
        return {};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::string> open_;
    bool sawRoot_ = false;
};

}  // namespace

ArtFolders artFoldersFor(const std::filesystem::path& packageFile) {
    const std::filesystem::path folder = packageFile.parent_path();
    const std::filesystem::path installed = folder / "art" / packageFile.stem();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return {installed, folder / "art"};
    return {folder / "art", folder / ".." / ".." / "assets" / "art"};
}

void resolvePictures(nlohmann::json& document, const ArtFolders& folders) {
    resolveAt(document, "", folders);
}

void resolveElementPictures(Element& element, const std::string& path, const ArtFolders& folders) {
    for (platform::Look& look : element.looks)
        if (!look.svg.empty() && !std::filesystem::path(look.svg).is_absolute())
            look.svg = resolvedPicture(joinPath(path, "svg"), look.svg, folders);
    for (Element& child : element.children)
        resolveElementPictures(child, joinPath(path, child.name), folders);
}

std::string svgProblem(std::string_view text) {
    return TagScanner(text).problem();
}

}  // namespace runtime
