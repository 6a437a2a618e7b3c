/*
 * Builds, looks up and compares values that are a type tag, a size and a union holding either a
 * scalar or a pointer into memory owned elsewhere. The factories go through one helper that sets
 * tag and union field together, and later reads trust the tag to pick the field. Lookup and object
 * equality both rest on members being sorted by key without duplicates.
 */
#include "runtime/package/json_value.h"

#include <algorithm>

namespace runtime {

namespace {

// Below this many members a scan is quicker than a binary search.
constexpr std::size_t kScannedMembers = 8;

// Two whole numbers compare as integers, because doubles would merge neighbours such as
// 9007199254740992 and 9007199254740993. A mixed pair compares as doubles, so 1 equals 1.0.
bool sameNumber(const JsonValue& a, const JsonValue& b) {
    if (a.isWholeNumber() && b.isWholeNumber()) {
        if (a.isUnsigned() != b.isUnsigned()) return false;  // one below zero, one not
        return a.isUnsigned() ? a.unsignedInteger() == b.unsignedInteger()
                              : a.integer() == b.integer();
    }
    return a.number() == b.number();
}

}  // namespace

// `type` and `field` must belong together, as nothing checks the pair. The size is kept in 32
// bits.
template <typename Field, typename Value>
JsonValue JsonValue::made(Type type, Field JsonValue::*field, Value value, std::size_t size) {
    JsonValue made;
    made.type_ = type;
    made.*field = value;
    made.size_ = static_cast<std::uint32_t>(size);
    return made;
}

JsonValue JsonValue::ofBoolean(bool value) {
    return made(Type::Boolean, &JsonValue::boolean_, value);
}

JsonValue JsonValue::ofInteger(std::int64_t value) {
    return made(Type::Integer, &JsonValue::integer_, value);
}

JsonValue JsonValue::ofUnsigned(std::uint64_t value) {
    return made(Type::Unsigned, &JsonValue::unsigned_, value);
}

JsonValue JsonValue::ofNumber(double value) {
    return made(Type::Number, &JsonValue::number_, value);
}

// Keeps the pointer without copying, so the characters must outlive the value.
JsonValue JsonValue::ofString(std::string_view text) {
    return made(Type::String, &JsonValue::chars_, text.data(), text.size());
}

JsonValue JsonValue::ofArray(std::span<const JsonValue> elements) {
    return made(Type::Array, &JsonValue::elements_, elements.data(), elements.size());
}

// The members must arrive sorted in keyBefore() order with no key twice; nothing is sorted or
// checked here.
JsonValue JsonValue::ofObject(std::span<const JsonMember> members) {
    return made(Type::Object, &JsonValue::members_, members.data(), members.size());
}

std::string_view JsonValue::typeName() const {
    switch (type_) {
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "boolean";
        case Type::Integer:
        case Type::Unsigned:
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "null";
}

// Whole numbers beyond 2^53 may be rounded.
double JsonValue::number() const {
    switch (type_) {
        case Type::Integer:
            return static_cast<double>(integer_);
        case Type::Unsigned:
            return static_cast<double>(unsigned_);
        case Type::Number:
            return number_;
        default:
            return 0;
    }
}

// A member whose value is JSON null gives a pointer to a Null value; a null pointer means there is
// no such member.
const JsonValue* JsonValue::find(std::string_view key) const {
    const JsonMember* member = findMember(key);
    return member ? &member->value : nullptr;
}

const JsonMember* JsonValue::findMember(std::string_view key) const {
    if (!isObject()) return nullptr;
    const std::span<const JsonMember> all = members();
    // Eight members are still scanned; nine go to the binary search.
    if (all.size() <= kScannedMembers) {
        for (const JsonMember& member : all)
            if (sameKey(member.key, key)) return &member;
        return nullptr;
    }
    const auto found = std::lower_bound(all.begin(), all.end(), key,
                                        [](const JsonMember& member, std::string_view wanted) {
                                            return keyBefore(member.key, wanted);
                                        });
    // lower_bound finds the first key not before the wanted one, which may be a later key: looking
    // for "b" among "a" and "c" lands on "c".
    return found != all.end() && sameKey(found->key, key) ? &*found : nullptr;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Before the type check, since equal numbers may have different types.
    if (isNumber() && other.isNumber()) return sameNumber(*this, other);
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return boolean_ == other.boolean_;
        case Type::String:
            return string() == other.string();
        case Type::Array:
            // Compares nested values through this same operator, so here the depth of the document
            // does become depth of the call stack.
            return std::ranges::equal(elements(), other.elements());
        case Type::Object:
            // Sorted members make the written order irrelevant: {"a":1,"b":2} equals
            // {"b":2,"a":1}.
            return std::ranges::equal(members(), other.members());
        default:
            return false;
    }
}

}  // namespace runtime
