#include "runtime/package/json_document.h"

#include <string>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/json_reader.h"
#include "runtime/package/package_limits.h"

namespace runtime {

namespace {

using Json = nlohmann::json;

std::string shortened(const std::string& text) {
    constexpr std::size_t kShown = 60;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// Builds the document from the parser's events, knowing at every moment the path of the
// value being read, so that each refusal names its field. The building keeps its own stack
// of open containers: the depth of the text never becomes depth of the call stack, and each
// event costs the same however long the document is.
class DocumentBuilder final : public JsonEvents {
public:
    Json take() { return std::move(root_); }

    void null() override { add(nullptr); }
    void boolean(bool value) override { add(value); }
    void integer(std::int64_t value) override { add(value); }
    void unsignedInteger(std::uint64_t value) override { add(value); }
    void number(double value) override { add(value); }
    void string(std::string& value) override {
        if (tooLong(value)) failTooLong(pathOfNext());
        add(std::move(value));
    }

    void startObject() override { open(Json::object(), true); }
    void startArray() override { open(Json::array(), false); }
    void endObject() override { open_.pop_back(); }
    void endArray() override { open_.pop_back(); }

    void key(std::string& key) override {
        Level& level = open_.back();
        if (tooLong(key)) failTooLong(joinPath(pathOf(open_.size()), shortened(key)));
        countEntry(level);
        auto [slot, added] =
            level.container->get_ref<Json::object_t&>().try_emplace(std::move(key), nullptr);
        level.key = &slot->first;
        if (!added) failAt(pathOfNext(), "the same key appears twice in one object");
        pending_ = &slot->second;
    }

    [[noreturn]] void numberTooLarge(std::string_view text) override {
        failAt(pathOfNext(), "the number " + shortened(std::string(text)) + " is too large");
    }

private:
    struct Level {
        Json* container;
        bool object;
        const std::string* key = nullptr;  // the member being read, in an object
        std::size_t entries = 0;
    };

    // Puts the value where the parser is: the document, the member whose key came last, or
    // the end of the open array.
    template <typename Value>
    Json& add(Value&& value) {
        if (open_.empty()) return root_ = Json(std::forward<Value>(value));
        Level& level = open_.back();
        if (level.object) return *pending_ = Json(std::forward<Value>(value));
        countEntry(level);
        return level.container->get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
    }

    void open(Json empty, bool object) {
        if (open_.size() >= PackageLimits::kDepth) {
            failAt(pathOfNext(),
                   "nested deeper than " + std::to_string(PackageLimits::kDepth) + " levels");
        }
        Json& container = add(std::move(empty));
        open_.push_back({&container, object, nullptr, 0});
    }

    void countEntry(Level& level) {
        if (++level.entries > PackageLimits::kEntries) {
            failAt(pathOf(open_.size()),
                   "more than " + std::to_string(PackageLimits::kEntries) + " entries");
        }
    }

    static bool tooLong(const std::string& text) {
        return text.size() > PackageLimits::kStringBytes;
    }

    [[noreturn]] static void failTooLong(const std::string& path) {
        failAt(path,
               "a text longer than " + std::to_string(PackageLimits::kStringBytes) + " bytes");
    }

    // The path of the container open at `depth` (1 is the document). Paths are built only
    // for a message: building one for every value would cost more than the parse.
    std::string pathOf(std::size_t depth) const {
        std::string path;
        for (std::size_t i = 0; i + 1 < depth; ++i) path = stepInto(path, open_[i]);
        return path;
    }

    // The path of the value the parser reads next, before it is added.
    std::string pathOfNext() const {
        if (open_.empty()) return "";
        const Level& level = open_.back();
        const std::string path = pathOf(open_.size());
        return level.object ? joinPath(path, keyOf(level)) : indexPath(path, level.entries);
    }

    static std::string keyOf(const Level& level) {
        return level.key ? shortened(*level.key) : std::string();
    }

    // From a container to the one open inside it, already counted among its entries.
    static std::string stepInto(const std::string& path, const Level& level) {
        if (level.object) return joinPath(path, keyOf(level));
        return indexPath(path, level.entries - 1);
    }

    Json root_;
    std::vector<Level> open_;
    Json* pending_ = nullptr;
};

}  // namespace

nlohmann::json parseDocument(std::string_view text) {
    DocumentBuilder builder;
    readJson(text, builder);
    return builder.take();
}

}  // namespace runtime
