#pragma once

#include <nlohmann/json.hpp>

#include "runtime/package/json_document.h"
#include "runtime/package/json_value.h"

namespace runtime::testing {

// Tests write their JSON with the JSON library and read the loader's values back into it.

// A read value as the JSON library holds it.
inline nlohmann::json toNlohmann(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::Type::Null:
            return nullptr;
        case JsonValue::Type::Boolean:
            return value.boolean();
        case JsonValue::Type::Integer:
            return value.integer();
        case JsonValue::Type::Unsigned:
            return value.unsignedInteger();
        case JsonValue::Type::Number:
            return value.number();
        case JsonValue::Type::String:
            return std::string(value.string());
        case JsonValue::Type::Array: {
            nlohmann::json list = nlohmann::json::array();
            for (const JsonValue& element : value.elements()) list.push_back(toNlohmann(element));
            return list;
        }
        case JsonValue::Type::Object: {
            nlohmann::json object = nlohmann::json::object();
            for (const JsonMember& member : value.members())
                object[std::string(member.key)] = toNlohmann(member.value);
            return object;
        }
    }
    return nullptr;
}

// The library's value read as the loader reads package text.
inline JsonTree treeOf(const nlohmann::json& value) {
    return JsonTree::parse(value.dump());
}

}  // namespace runtime::testing
