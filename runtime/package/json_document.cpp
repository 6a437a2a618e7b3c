#include "runtime/package/json_document.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_set>

#include "runtime/package/json_node.h"
#include "runtime/package/json_reader.h"
#include "runtime/package/package_limits.h"

namespace runtime {

namespace {

// Blocks stay below the size the C library maps afresh from the system for each one.
constexpr std::size_t kLargestBlock = 64 * 1024;

// Up to this many members, a repeated key is found by looking at the others.
constexpr std::size_t kScannedKeys = 16;

std::string shortened(std::string_view text) {
    constexpr std::size_t kShown = 60;
    return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
}

// Objects are small: an insertion sort, falling back to the library's for a large one.
void sortByKey(std::vector<JsonMember>::iterator first, std::vector<JsonMember>::iterator last) {
    const auto before = [](const JsonMember& a, const JsonMember& b) {
        return keyBefore(a.key, b.key);
    };
    if (last - first > static_cast<std::ptrdiff_t>(kScannedKeys))
        return std::sort(first, last, before);
    for (auto next = first; next != last; ++next) {
        const JsonMember moving = *next;
        auto at = next;
        for (; at != first && before(moving, *(at - 1)); --at) *at = *(at - 1);
        *at = moving;
    }
}

// Builds the document from the parser's events, knowing at every moment the path of the
// value being read, so that each refusal names its field. The values of the open containers
// wait on two stacks until their container closes, then move into the arena side by side.
// The building keeps its own stack of open containers: the depth of the text never becomes
// depth of the call stack, and each event costs the same however long the document is.
class DocumentBuilder final : public JsonEvents {
public:
    // The document keeps a copy of the text, so that its strings can lie in it.
    DocumentBuilder(JsonDocument& document, std::string_view text)
        : document_(document), text_(text), kept_(document.arena().keep(text)) {}

    void null() override { add(JsonValue()); }
    void boolean(bool value) override { add(JsonValue::ofBoolean(value)); }
    void integer(std::int64_t value) override { add(JsonValue::ofInteger(value)); }
    void unsignedInteger(std::uint64_t value) override { add(JsonValue::ofUnsigned(value)); }
    void number(double value) override { add(JsonValue::ofNumber(value)); }
    void string(std::string_view value) override {
        if (tooLong(value)) failTooLong(pathOfNext());
        add(JsonValue::ofString(kept(value)));
    }

    void startObject() override { open(true); }
    void startArray() override { open(false); }
    void endObject() override {
        const std::size_t start = open_.back().start;
        const auto first = members_.begin() + static_cast<std::ptrdiff_t>(start);
        sortByKey(first, members_.end());
        const auto kept = document_.arena().keep(
            std::span<const JsonMember>(members_.data() + start, members_.size() - start));
        members_.resize(start);
        close(JsonValue::ofObject(kept));
    }
    void endArray() override {
        const std::size_t start = open_.back().start;
        const auto kept = document_.arena().keep(
            std::span<const JsonValue>(values_.data() + start, values_.size() - start));
        values_.resize(start);
        close(JsonValue::ofArray(kept));
    }

    void key(std::string_view key) override {
        Level& level = open_.back();
        if (tooLong(key)) failTooLong(joinPath(pathOf(open_.size()), shortened(key)));
        countEntry(level);
        level.key = key;
        if (seenBefore(level, key))
            failAt(pathOfNext(), "the same key appears twice in one object");
        level.key = kept(key);
        if (level.keys) level.keys->insert(level.key);
    }

    [[noreturn]] void numberTooLarge(std::string_view text) override {
        failAt(pathOfNext(), "the number " + shortened(text) + " is too large");
    }

private:
    struct Level {
        bool object;
        std::size_t start;     // where its values begin on their stack
        std::string_view key;  // the member being read, in an object
        std::size_t entries = 0;
        // The keys so far, once an object has more than a few.
        std::unique_ptr<std::unordered_set<std::string_view>> keys;
    };

    // Puts the value where the parser is: the document, the member whose key came last, or
    // the end of the open array.
    void add(JsonValue value) {
        if (open_.empty()) return document_.setRoot(value);
        Level& level = open_.back();
        if (level.object) return members_.push_back({level.key, value});
        countEntry(level);
        values_.push_back(value);
    }

    void open(bool object) {
        if (open_.size() >= PackageLimits::kDepth) {
            failAt(pathOfNext(),
                   "nested deeper than " + std::to_string(PackageLimits::kDepth) + " levels");
        }
        // Counted as an entry of its container now, as a path into it needs.
        if (!open_.empty() && !open_.back().object) countEntry(open_.back());
        open_.push_back({object, object ? members_.size() : values_.size(), {}, 0, nullptr});
    }

    void close(JsonValue container) {
        open_.pop_back();
        if (open_.empty()) return document_.setRoot(container);
        Level& level = open_.back();
        if (level.object) return members_.push_back({level.key, container});
        values_.push_back(container);
    }

    bool seenBefore(Level& level, std::string_view key) {
        if (level.keys) return level.keys->contains(key);
        const auto first = members_.begin() + static_cast<std::ptrdiff_t>(level.start);
        const bool seen = std::any_of(first, members_.end(), [key](const JsonMember& member) {
            return sameKey(member.key, key);
        });
        if (!seen && level.entries > kScannedKeys) {
            level.keys = std::make_unique<std::unordered_set<std::string_view>>();
            for (auto member = first; member != members_.end(); ++member)
                level.keys->insert(member->key);
        }
        return seen;
    }

    void countEntry(Level& level) {
        if (++level.entries > PackageLimits::kEntries) {
            failAt(pathOf(open_.size()),
                   "more than " + std::to_string(PackageLimits::kEntries) + " entries");
        }
    }

    // `text`, as the document keeps it: in its copy of the text where it lies in the text.
    std::string_view kept(std::string_view text) {
        const std::less_equal<const char*> notAfter;
        if (notAfter(text_.data(), text.data()) &&
            notAfter(text.data() + text.size(), text_.data() + text_.size()))
            return {kept_.data() + (text.data() - text_.data()), text.size()};
        return document_.arena().keep(text);
    }

    static bool tooLong(std::string_view text) { return text.size() > PackageLimits::kStringBytes; }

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
        return level.object ? joinPath(path, shortened(level.key)) : indexPath(path, level.entries);
    }

    // From a container to the one open inside it, already counted among its entries.
    static std::string stepInto(const std::string& path, const Level& level) {
        if (level.object) return joinPath(path, shortened(level.key));
        return indexPath(path, level.entries - 1);
    }

    JsonDocument& document_;
    std::string_view text_;
    std::string_view kept_;
    std::vector<Level> open_;
    std::vector<JsonValue> values_;
    std::vector<JsonMember> members_;
};

JsonValue copyInto(JsonArena& arena, const JsonValue& value) {
    if (value.isString()) return JsonValue::ofString(arena.keep(value.string()));
    if (value.isArray()) {
        std::vector<JsonValue> elements;
        elements.reserve(value.size());
        for (const JsonValue& element : value.elements())
            elements.push_back(copyInto(arena, element));
        return JsonValue::ofArray(arena.keep(std::span<const JsonValue>(elements)));
    }
    if (value.isObject()) {
        std::vector<JsonMember> members;
        members.reserve(value.size());
        for (const JsonMember& member : value.members())
            members.push_back({arena.keep(member.key), copyInto(arena, member.value)});
        return JsonValue::ofObject(arena.keep(std::span<const JsonMember>(members)));
    }
    return value;
}

}  // namespace

void* JsonArena::take(std::size_t bytes, std::size_t alignment) {
    // `alignment` is a power of two.
    const std::size_t skip = -reinterpret_cast<std::uintptr_t>(free_) & (alignment - 1);
    if (bytes + skip > left_) {
        const std::size_t size = std::max(nextBlock_, bytes + alignment);
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        nextBlock_ = std::min(size * 2, kLargestBlock);
        free_ = blocks_.back().get();
        left_ = size;
        return take(bytes, alignment);
    }
    void* taken = free_ + skip;
    free_ += skip + bytes;
    left_ -= skip + bytes;
    return taken;
}

std::string_view JsonArena::keep(std::string_view text) {
    if (text.empty()) return {};
    char* kept = static_cast<char*>(take(text.size(), 1));
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}

std::span<const JsonValue> JsonArena::keep(std::span<const JsonValue> elements) {
    if (elements.empty()) return {};
    auto* kept = static_cast<JsonValue*>(take(elements.size_bytes(), alignof(JsonValue)));
    std::uninitialized_copy(elements.begin(), elements.end(), kept);
    return {kept, elements.size()};
}

std::span<const JsonMember> JsonArena::keep(std::span<const JsonMember> members) {
    if (members.empty()) return {};
    auto* kept = static_cast<JsonMember*>(take(members.size_bytes(), alignof(JsonMember)));
    std::uninitialized_copy(members.begin(), members.end(), kept);
    return {kept, members.size()};
}

void JsonDocument::replaceString(const JsonValue& value, std::string_view text) {
    // The document made every value it holds, so it may change one.
    const_cast<JsonValue&>(value) = JsonValue::ofString(arena_.keep(text));
}

JsonDocument parseDocument(std::string_view text) {
    // The values of a package take about three times the bytes of its text.
    JsonDocument document(std::min(text.size() * 3 + 1024, kLargestBlock));
    DocumentBuilder builder(document, text);
    readJson(text, builder);
    return document;
}

JsonTree JsonTree::copyOf(const JsonValue& value) {
    auto document = std::make_shared<JsonDocument>(1024);
    document->setRoot(copyInto(document->arena(), value));
    JsonTree tree;
    tree.document_ = std::move(document);
    return tree;
}

JsonTree JsonTree::parse(std::string_view text) {
    JsonTree tree;
    tree.document_ = std::make_shared<const JsonDocument>(parseDocument(text));
    return tree;
}

const JsonValue& JsonTree::root() const {
    static const JsonValue empty = JsonValue::ofObject({});
    return document_ ? document_->root() : empty;
}

}  // namespace runtime
