#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

enum class FieldType { Boolean, Number, String };

// A String field may hold no text at all (the arrow variant's `cframe` starts so).
using FieldValue = std::variant<bool, double, std::optional<std::string>>;

// The level's state store `Var`: named fields with declared types and initial values,
// reached by fixed names and by names composed at run time. One per level instance.
class StateStore {
public:
    // False when the name is taken or the initial value does not have the declared type.
    bool declare(std::string name, FieldType type, FieldValue initial);
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::optional<FieldType> typeOf(std::string_view name) const;
    std::vector<std::string> names() const;

    // Reads give the type's zero value for a missing or differently typed field.
    bool flag(std::string_view name) const;
    double number(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    // Writes return false (and change nothing) for a missing or differently typed field.
    bool setFlag(std::string_view name, bool value);
    bool setNumber(std::string_view name, double value);
    bool setText(std::string_view name, std::optional<std::string> value);

    // Every field back to its initial value.
    void resetVar();
    // The value as a person would write it: "true", "12", "0.5", "p4", "null".
    std::optional<std::string> describe(std::string_view name) const;

private:
    struct Field {
        std::string name;
        FieldType type;
        FieldValue initial;
        FieldValue value;
    };
    const Field* find(std::string_view name) const;
    Field* find(std::string_view name);

    std::vector<Field> fields_;
    // Where each name sits in fields_: a level declares its fields one by one, and a
    // package may hold thousands.
    std::map<std::string, std::size_t, std::less<>> positions_;
};

FieldType typeOfValue(const FieldValue& value);
std::string formatNumber(double value);

}  // namespace runtime
