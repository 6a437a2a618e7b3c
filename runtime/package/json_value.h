#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace runtime {

struct JsonMember;

// One value of a read JSON document. It owns nothing: its strings, elements and members lie in
// the memory of the document that holds it, and last as long as that document. An object's
// members are sorted by key, each key once.
class JsonValue {
public:
    enum class Type : std::uint8_t {
        Null,
        Boolean,
        Integer,
        Unsigned,
        Number,
        String,
        Array,
        Object
    };

    JsonValue() : unsigned_(0) {}
    static JsonValue ofBoolean(bool value);
    static JsonValue ofInteger(std::int64_t value);
    static JsonValue ofUnsigned(std::uint64_t value);
    static JsonValue ofNumber(double value);
    static JsonValue ofString(std::string_view text);
    static JsonValue ofArray(std::span<const JsonValue> elements);
    static JsonValue ofObject(std::span<const JsonMember> members);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    // A whole number: one below zero is an Integer, one from zero up Unsigned.
    bool isWholeNumber() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    bool isUnsigned() const { return type_ == Type::Unsigned; }
    bool isNumber() const { return isWholeNumber() || type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    // "null", "boolean", "number", "string", "array" or "object", for messages.
    std::string_view typeName() const;

    // Each asks for a value of its type and finds false, zero or nothing in another.
    bool boolean() const { return isBoolean() && boolean_; }
    std::int64_t integer() const { return type_ == Type::Integer ? integer_ : 0; }
    std::uint64_t unsignedInteger() const { return isUnsigned() ? unsigned_ : 0; }
    // Any number, as a double.
    double number() const;
    std::string_view string() const {
        return isString() ? std::string_view(chars_, size_) : std::string_view();
    }
    // Empty for a value that is not an array (or not an object).
    std::span<const JsonValue> elements() const {
        return isArray() ? std::span<const JsonValue>(elements_, size_)
                         : std::span<const JsonValue>();
    }
    std::span<const JsonMember> members() const;
    // The number of elements or members; 0 for any other value.
    std::size_t size() const { return isArray() || isObject() ? size_ : 0; }

    // The value of the member `key` of an object; null for a missing key or another value.
    const JsonValue* find(std::string_view key) const;
    // The same with its key.
    const JsonMember* findMember(std::string_view key) const;

    // Equal in type and content; numbers are equal by value whatever their form (1 and 1.0).
    bool operator==(const JsonValue& other) const;

private:
    // A value of `type` held in `field`, with `size` bytes, elements or members.
    template <typename Field, typename Value>
    static JsonValue made(Type type, Field JsonValue::*field, Value value, std::size_t size = 0);

    Type type_ = Type::Null;
    std::uint32_t size_ = 0;
    union {
        bool boolean_;
        std::int64_t integer_;
        std::uint64_t unsigned_;
        double number_;
        const char* chars_;
        const JsonValue* elements_;
        const JsonMember* members_;
    };
};

// Keys are short, so comparing them here is quicker than calling the library to.
inline bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Byte order, as std::string orders keys.
inline bool keyBefore(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

struct JsonMember {
    std::string_view key;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

inline std::span<const JsonMember> JsonValue::members() const {
    return isObject() ? std::span<const JsonMember>(members_, size_)
                      : std::span<const JsonMember>();
}

}  // namespace runtime
