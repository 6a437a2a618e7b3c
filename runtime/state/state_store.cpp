/*
 * Keeps named, typed fields in a vector, with a map from each name to its index there. Reads and
 * writes go through find and then compare the declared type, so a field keeps the type it was
 * declared with. Each field stores its initial value beside the current one, which lets resetVar
 * restore it without a new declaration.
 */
#include "runtime/state/state_store.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace runtime {

FieldType typeOfValue(const FieldValue& value) {
    if (std::holds_alternative<bool>(value)) return FieldType::Boolean;
    if (std::holds_alternative<double>(value)) return FieldType::Number;
    return FieldType::String;
}

std::string formatNumber(double value) {
    // The range test comes before the cast because casting a double too large for long long is
    // undefined. It also keeps 1234567 from being printed by the stream below as 1.23457e+06.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    // Default stream formatting keeps six significant digits: 0.1234567 becomes "0.123457".
    std::ostringstream out;
    out << value;
    return out.str();
}

bool StateStore::declare(std::string name, FieldType type, FieldValue initial) {
    // Tested before the name is entered, so a rejected declaration leaves no entry in positions_
    // without a field.
    if (typeOfValue(initial) != type) return false;
    // The index is the size before the push, which is where the field lands next. The name is
    // copied here because it is moved into the field afterwards.
    if (!positions_.emplace(name, fields_.size()).second) return false;
    fields_.push_back({std::move(name), type, initial, initial});
    return true;
}

const StateStore::Field* StateStore::find(std::string_view name) const {
    const auto found = positions_.find(name);
    // The pointer is good only until the next declare, which may reallocate fields_; the map
    // stores indexes for that reason.
    return found == positions_.end() ? nullptr : &fields_[found->second];
}

StateStore::Field* StateStore::find(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Field*>(std::as_const(*this).find(name));
}

std::optional<FieldType> StateStore::typeOf(std::string_view name) const {
    const Field* field = find(name);
    if (!field) return std::nullopt;
    return field->type;
}

std::vector<std::string> StateStore::names() const {
    std::vector<std::string> out;
    for (const Field& field : fields_) out.push_back(field.name);
    return out;
}

bool StateStore::flag(std::string_view name) const {
    const Field* field = find(name);
    // The type is tested first because std::get throws when the variant holds another alternative.
    return field && field->type == FieldType::Boolean && std::get<bool>(field->value);
}

double StateStore::number(std::string_view name) const {
    const Field* field = find(name);
    return field && field->type == FieldType::Number ? std::get<double>(field->value) : 0;
}

// A String field without text also gives nullopt, so only has or typeOf can tell it from a missing
// field.
std::optional<std::string> StateStore::text(std::string_view name) const {
    const Field* field = find(name);
    if (!field || field->type != FieldType::String) return std::nullopt;
    return std::get<std::optional<std::string>>(field->value);
}

bool StateStore::setFlag(std::string_view name, bool value) {
    Field* field = find(name);
    if (!field || field->type != FieldType::Boolean) return false;
    field->value = value;
    return true;
}

bool StateStore::setNumber(std::string_view name, double value) {
    Field* field = find(name);
    if (!field || field->type != FieldType::Number) return false;
    field->value = value;
    return true;
}

bool StateStore::setText(std::string_view name, std::optional<std::string> value) {
    Field* field = find(name);
    if (!field || field->type != FieldType::String) return false;
    field->value = std::move(value);
    return true;
}

void StateStore::resetVar() {
    for (Field& field : fields_) field.value = field.initial;
}

// Here nullopt means that the field is missing; a String field without text gives "null".
std::optional<std::string> StateStore::describe(std::string_view name) const {
    const Field* field = find(name);
    if (!field) return std::nullopt;
    switch (field->type) {
        case FieldType::Boolean:
            return std::get<bool>(field->value) ? "true" : "false";
        case FieldType::Number:
            return formatNumber(std::get<double>(field->value));
        case FieldType::String: {
            const auto& text = std::get<std::optional<std::string>>(field->value);
            return text ? *text : "null";
        }
    }
    return std::nullopt;
}

}  // namespace runtime
