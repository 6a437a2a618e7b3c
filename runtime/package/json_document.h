#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/package/json_value.h"

namespace runtime {

// The memory of a document's values: blocks taken from the system a few at a time and
// given out in order, all handed back together when the document goes.
class JsonArena {
public:
    explicit JsonArena(std::size_t firstBlock = 4096) : nextBlock_(firstBlock) {}

    std::string_view keep(std::string_view text);
    std::span<const JsonValue> keep(std::span<const JsonValue> elements);
    std::span<const JsonMember> keep(std::span<const JsonMember> members);

private:
    void* take(std::size_t bytes, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlock_;
};

// A read JSON document: its values and all they hold, in one arena.
class JsonDocument {
public:
    JsonDocument() = default;
    explicit JsonDocument(std::size_t expectedBytes) : arena_(expectedBytes) {}
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    JsonDocument(JsonDocument&&) = default;
    JsonDocument& operator=(JsonDocument&&) = default;

    const JsonValue& root() const { return root_; }
    void setRoot(JsonValue root) { root_ = root; }
    JsonArena& arena() { return arena_; }

    // Makes the string `value`, which this document holds, read `text` instead.
    void replaceString(const JsonValue& value, std::string_view text);

private:
    JsonArena arena_;
    JsonValue root_;
};

// Parses package text in one pass, without recursion, into a document. Fails with a
// PackageProblem naming the field on a syntax error (at the document, with the line and
// column), a number too large for a double, a key given twice in one object (a document
// keeps only one value per key, which would silently drop half of a level), and on nesting,
// list lengths or strings past PackageLimits.
JsonDocument parseDocument(std::string_view text);

// A JSON value that owns what it holds, shared by its copies: a kind instance's params,
// which outlive the package text they were read from.
class JsonTree {
public:
    // An empty object, as an element without params has.
    JsonTree() = default;
    // A copy of `value` and everything in it.
    static JsonTree copyOf(const JsonValue& value);
    // The document of `text`, failing as parseDocument does.
    static JsonTree parse(std::string_view text);

    const JsonValue& root() const;

    bool operator==(const JsonTree& other) const { return root() == other.root(); }

private:
    std::shared_ptr<const JsonDocument> document_;
};

}  // namespace runtime
