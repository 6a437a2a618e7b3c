#include "runtime/package/json_value.h"

#include <algorithm>

namespace runtime {

namespace {

// Below this many members a scan is quicker than a binary search.
constexpr std::size_t kScannedMembers = 8;

bool sameNumber(const JsonValue& a, const JsonValue& b) {
    if (a.isWholeNumber() && b.isWholeNumber()) {
        if (a.isUnsigned() != b.isUnsigned()) return false;  // one below zero, one not
        return a.isUnsigned() ? a.unsignedInteger() == b.unsignedInteger()
                              : a.integer() == b.integer();
    }
    return a.number() == b.number();
}

}  // namespace

JsonValue JsonValue::ofBoolean(bool value) {
    JsonValue made;
    made.type_ = Type::Boolean;
    made.boolean_ = value;
    return made;
}

JsonValue JsonValue::ofInteger(std::int64_t value) {
    JsonValue made;
    made.type_ = Type::Integer;
    made.integer_ = value;
    return made;
}

JsonValue JsonValue::ofUnsigned(std::uint64_t value) {
    JsonValue made;
    made.type_ = Type::Unsigned;
    made.unsigned_ = value;
    return made;
}

JsonValue JsonValue::ofNumber(double value) {
    JsonValue made;
    made.type_ = Type::Number;
    made.number_ = value;
    return made;
}

JsonValue JsonValue::ofString(std::string_view text) {
    JsonValue made;
    made.type_ = Type::String;
    made.chars_ = text.data();
    made.size_ = static_cast<std::uint32_t>(text.size());
    return made;
}

JsonValue JsonValue::ofArray(std::span<const JsonValue> elements) {
    JsonValue made;
    made.type_ = Type::Array;
    made.elements_ = elements.data();
    made.size_ = static_cast<std::uint32_t>(elements.size());
    return made;
}

JsonValue JsonValue::ofObject(std::span<const JsonMember> members) {
    JsonValue made;
    made.type_ = Type::Object;
    made.members_ = members.data();
    made.size_ = static_cast<std::uint32_t>(members.size());
    return made;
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

const JsonValue* JsonValue::find(std::string_view key) const {
    const JsonMember* member = findMember(key);
    return member ? &member->value : nullptr;
}

const JsonMember* JsonValue::findMember(std::string_view key) const {
    if (!isObject()) return nullptr;
    const std::span<const JsonMember> all = members();
    if (all.size() <= kScannedMembers) {
        for (const JsonMember& member : all)
            if (sameKey(member.key, key)) return &member;
        return nullptr;
    }
    const auto found = std::lower_bound(all.begin(), all.end(), key,
                                        [](const JsonMember& member, std::string_view wanted) {
                                            return keyBefore(member.key, wanted);
                                        });
    return found != all.end() && sameKey(found->key, key) ? &*found : nullptr;
}

bool JsonValue::operator==(const JsonValue& other) const {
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
            return std::ranges::equal(elements(), other.elements());
        case Type::Object:
            return std::ranges::equal(members(), other.members());
        default:
            return false;
    }
}

}  // namespace runtime
