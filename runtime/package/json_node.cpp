/*
 * Reads parsed JSON values with checks on type and range, and throws a PackageProblem with the
 * field's path at the first mismatch. A node points at its value without owning it, so the
 * document must outlive its nodes. Children share their parent's chain of steps, and a path is
 * spelled from that chain only when asked for, then kept. The typed getters check through one
 * helper, so their messages read alike.
 */
#include "runtime/package/json_node.h"

#include <algorithm>
#include <cmath>

#include "runtime/package/package_limits.h"

namespace runtime {

// The base class is initialised first, so its message reads both strings before they are moved
// into the members; moving them any earlier would leave that message blank.
PackageProblem::PackageProblem(std::string path, std::string problem)
    : std::runtime_error(path + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

void failAt(const std::string& path, std::string problem) {
    throw PackageProblem(path, std::move(problem));
}

// Paths are made for every field read, so each is built with one allocation.
std::string joinPath(const std::string& path, std::string_view key) {
    // The document itself has an empty path, so its fields read "name" and not ".name".
    if (path.empty()) return std::string(key);
    std::string joined;
    joined.reserve(path.size() + 1 + key.size());
    joined.append(path).append(1, '.').append(key);
    return joined;
}

std::string indexPath(const std::string& path, std::size_t index) {
    const std::string number = std::to_string(index);
    std::string joined;
    joined.reserve(path.size() + number.size() + 2);
    joined.append(path).append(1, '[').append(number).append(1, ']');
    return joined;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A root gets its step at once, since it has no parent to build one from; that step alone carries
// path text.
JsonNode::JsonNode(const JsonValue& value, std::string path)
    : value_(&value),
      steps_(std::make_shared<const Step>(Step{nullptr, {}, kMember, std::move(path)})) {}

JsonNode::JsonNode(const JsonValue& value, Steps before, std::string_view key, std::size_t index)
    : value_(&value), before_(std::move(before)), key_(key), index_(index) {}

const JsonNode::Steps& JsonNode::steps() const {
    // Built on the first call and kept, so that all children made from this node point to one
    // shared step.
    if (!steps_) steps_ = std::make_shared<const Step>(Step{before_, key_, index_, {}});
    return steps_;
}

std::string JsonNode::spelled(const Step& last) {
    std::vector<const Step*> way;
    // The chain links only upwards, so it is gathered from the last step to the root and then read
    // backwards. The raw pointers hold because `last` keeps the earlier steps alive.
    for (const Step* step = &last; step; step = step->before.get()) way.push_back(step);
    std::string path = way.back()->root;
    // The root is skipped, its text being in `path` already. From an empty root, the steps
    // "items", 2 and "x" give "items", "items[2]" and then "items[2].x".
    for (auto step = way.rbegin() + 1; step != way.rend(); ++step) {
        if ((*step)->index != kMember) {
            path.append(1, '[').append(std::to_string((*step)->index)).append(1, ']');
        } else {
            if (!path.empty()) path.append(1, '.');
            path.append((*step)->key);
        }
    }
    return path;
}

const std::string& JsonNode::path() const {
    if (!path_) path_ = std::make_shared<const std::string>(spelled(*steps()));
    return *path_;
}

JsonNode JsonNode::member(std::string_view key, const JsonValue& value) const {
    return JsonNode(value, steps(), key, kMember);
}

bool JsonNode::has(std::string_view key) const {
    return value_->find(key) != nullptr;
}

JsonNode JsonNode::field(std::string_view key) const {
    expectObject();
    const JsonMember* found = value_->findMember(key);
    if (!found) failAt(joinPath(path(), key), "missing field");
    // The node keeps only a view of its key, so it takes the one stored in the document; the
    // caller's `key` may be gone before the path is spelled.
    return member(found->key, found->value);
}

std::optional<JsonNode> JsonNode::optionalField(std::string_view key) const {
    const JsonMember* found = value_->findMember(key);
    if (!found) return std::nullopt;
    return member(found->key, found->value);
}

void JsonNode::allowOnly(std::span<const std::string_view> allowed) const {
    allowOnlyFrom({allowed});
}

void JsonNode::allowOnlyFrom(std::initializer_list<std::span<const std::string_view>> lists) const {
    expectObject();
    for (const JsonMember& member : value_->members()) {
        const auto known = [&member](std::string_view name) { return sameKey(name, member.key); };
        const auto listed = [&known](std::span<const std::string_view> list) {
            return std::any_of(list.begin(), list.end(), known);
        };
        // A key passes if at least one list names it; the lists are not merged, and may overlap.
        if (std::none_of(lists.begin(), lists.end(), listed)) {
            failAt(joinPath(path(), member.key), "unknown field");
        }
    }
}

void JsonNode::expectObject() const {
    expect(value_->isObject(), "an object");
}

std::string JsonNode::string() const {
    expect(value_->isString(), "a string");
    return std::string(value_->string());
}

int JsonNode::integer() const {
    expect(value_->isWholeNumber(), "a whole number");
    // An unsigned number past the range of long long would wrap round to a small one.
    const auto limit = static_cast<long long>(PackageLimits::kMagnitude);
    // Compared while still unsigned, before any narrowing, and the limit itself is accepted.
    if (value_->isUnsigned()) {
        if (value_->unsignedInteger() > static_cast<unsigned long long>(limit)) {
            failOutOfRange();
        }
        return static_cast<int>(value_->unsignedInteger());
    }
    const auto wide = static_cast<long long>(value_->integer());
    if (wide < -limit || wide > limit) failOutOfRange();
    // Narrowing after the check keeps the value as long as kMagnitude itself fits in an int.
    return static_cast<int>(wide);
}

double JsonNode::number() const {
    expect(value_->isNumber(), "a number");
    const double value = value_->number();
    if (std::fabs(value) > PackageLimits::kMagnitude) failOutOfRange();
    return value;
}

bool JsonNode::boolean() const {
    expect(value_->isBoolean(), "true or false");
    return value_->boolean();
}

std::vector<JsonNode> JsonNode::elements() const {
    expect(value_->isArray(), "an array");
    const std::span<const JsonValue> values = value_->elements();
    std::vector<JsonNode> result;
    result.reserve(values.size());
    // Fetched once before the loop, so that the elements share one step for the array and differ
    // only in their index.
    const Steps& way = steps();
    for (std::size_t i = 0; i < values.size(); ++i)
        result.push_back(JsonNode(values[i], way, {}, i));
    return result;
}

std::vector<std::string> JsonNode::strings() const {
    std::vector<std::string> result;
    // An element of the wrong type fails under its own path, such as "names[2]", and nothing is
    // returned for the elements before it.
    for (const JsonNode& element : elements()) result.push_back(element.string());
    return result;
}

std::vector<int> JsonNode::integers() const {
    std::vector<int> result;
    for (const JsonNode& element : elements()) result.push_back(element.integer());
    return result;
}

// The fallback stands in for an absent field only; one that is present with the wrong type still
// fails. The other getters with a fallback follow the same rule.
std::string JsonNode::stringOr(std::string_view key, std::string fallback) const {
    const auto node = optionalField(key);
    return node ? node->string() : std::move(fallback);
}

int JsonNode::integerOr(std::string_view key, int fallback) const {
    const auto node = optionalField(key);
    return node ? node->integer() : fallback;
}

double JsonNode::numberOr(std::string_view key, double fallback) const {
    const auto node = optionalField(key);
    return node ? node->number() : fallback;
}

bool JsonNode::booleanOr(std::string_view key, bool fallback) const {
    const auto node = optionalField(key);
    return node ? node->boolean() : fallback;
}

void JsonNode::failOutOfRange() const {
    fail("number out of range (at most " +
         std::to_string(static_cast<long long>(PackageLimits::kMagnitude)) + " either way)");
}

void JsonNode::fail(std::string problem) const {
    failAt(path(), std::move(problem));
}

void JsonNode::expect(bool ok, std::string_view wanted) const {
    // Leaves before any text is built, so a successful read costs neither a message nor a path.
    if (ok) return;
    fail("expected " + std::string(wanted) + ", found " + std::string(value_->typeName()));
}

}  // namespace runtime
