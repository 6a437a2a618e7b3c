#include "runtime/package/json_document.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/package/json_node.h"

namespace runtime {

namespace {

using Event = nlohmann::json::parse_event_t;

// Follows the parser through the document to know the path of every key it reads.
class DuplicateKeys {
public:
    bool operator()(int /*depth*/, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                enterValue();
                levels_.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::object_end:
            case Event::array_end:
                levels_.pop_back();
                break;
            case Event::key:
                readKey(parsed.get<std::string>());
                break;
            case Event::value:
                enterValue();
                break;
        }
        return true;
    }

    const std::optional<std::string>& duplicate() const { return duplicate_; }

private:
    struct Level {
        bool object;
        std::set<std::string> keys;
        std::string key;
        std::size_t elements;
    };

    void enterValue() {
        if (!levels_.empty() && !levels_.back().object) ++levels_.back().elements;
    }

    void readKey(std::string key) {
        Level& level = levels_.back();
        if (!level.keys.insert(key).second && !duplicate_) duplicate_ = joinPath(pathOfTop(), key);
        level.key = std::move(key);
    }

    // The path of the innermost container.
    std::string pathOfTop() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < levels_.size(); ++i) {
            const Level& level = levels_[i];
            path = level.object ? joinPath(path, level.key) : indexPath(path, level.elements - 1);
        }
        return path;
    }

    std::vector<Level> levels_;
    std::optional<std::string> duplicate_;
};

std::string describeSyntaxError(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const std::string marker = "parse error ";
    const std::size_t at = what.find(marker);
    return "invalid JSON " + (at == std::string::npos ? what : what.substr(at + marker.size()));
}

}  // namespace

nlohmann::json parseDocument(std::string_view text) {
    DuplicateKeys keys;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end(), std::ref(keys));
    } catch (const nlohmann::json::parse_error& error) {
        failAt("", describeSyntaxError(error));
    }
    if (keys.duplicate()) failAt(*keys.duplicate(), "the same key appears twice in one object");
    return document;
}

}  // namespace runtime
