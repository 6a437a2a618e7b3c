#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/json_value.h"

namespace runtime {

// The first fault found while reading a package: the field path and the problem. It
// travels as an exception inside the loader only; the loader turns it into a value.
class PackageProblem : public std::runtime_error {
public:
    PackageProblem(std::string path, std::string problem);
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

[[noreturn]] void failAt(const std::string& path, std::string problem);
std::string joinPath(const std::string& path, std::string_view key);
std::string indexPath(const std::string& path, std::size_t index);
// "name" with its quotes, for messages.
std::string inQuotes(std::string_view text);

// A JSON value together with its path in the document, with typed access that reports
// a missing field or a wrong type at that path. A node knows the steps that lead to its parent
// and its own key or index, and spells its path out only when it is asked for (a message):
// most fields are read without ever needing theirs.
class JsonNode {
public:
    JsonNode(const JsonValue& value, std::string path);

    const JsonValue& json() const { return *value_; }
    const std::string& path() const;
    // The member `key` of this object, whose value the caller has already found in it
    // (walking the object's members); `key` lasts as long as the value.
    JsonNode member(std::string_view key, const JsonValue& value) const;

    bool has(std::string_view key) const;
    JsonNode field(std::string_view key) const;
    std::optional<JsonNode> optionalField(std::string_view key) const;
    // Fails on the first key of this object that is not in `allowed`.
    void allowOnly(std::span<const std::string_view> allowed) const;
    // A list written out in place, kept on the stack.
    void allowOnly(std::initializer_list<std::string_view> allowed) const {
        allowOnly(std::span<const std::string_view>(allowed.begin(), allowed.size()));
    }
    // The keys of any of the lists.
    void allowOnlyFrom(std::initializer_list<std::span<const std::string_view>> lists) const;

    void expectObject() const;
    std::string string() const;
    int integer() const;
    double number() const;
    bool boolean() const;
    std::vector<JsonNode> elements() const;
    std::vector<std::string> strings() const;
    std::vector<int> integers() const;

    std::string stringOr(std::string_view key, std::string fallback) const;
    int integerOr(std::string_view key, int fallback) const;
    double numberOr(std::string_view key, double fallback) const;
    bool booleanOr(std::string_view key, bool fallback) const;

    [[noreturn]] void fail(std::string problem) const;

private:
    void expect(bool ok, std::string_view wanted) const;
    [[noreturn]] void failOutOfRange() const;

    static constexpr std::size_t kMember = static_cast<std::size_t>(-1);

    // One step of the way from a root to a node: the steps before it and its key (`index` is
    // kMember) or index; a root's step holds the root's path instead.
    struct Step {
        std::shared_ptr<const Step> before;
        std::string_view key;
        std::size_t index = kMember;
        std::string root;
    };
    using Steps = std::shared_ptr<const Step>;

    JsonNode(const JsonValue& value, Steps before, std::string_view key, std::size_t index);
    // The way to this node, made when a child first needs it.
    const Steps& steps() const;
    static std::string spelled(const Step& last);

    const JsonValue* value_;
    // The way to the parent, and the key or index; for a root, `steps_` alone.
    Steps before_;
    std::string_view key_;
    std::size_t index_ = kMember;
    mutable Steps steps_;
    mutable std::shared_ptr<const std::string> path_;
};

}  // namespace runtime
