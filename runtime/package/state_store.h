#pragma once

#include <string>
#include <variant>

namespace runtime {

enum class VarType { Boolean, Number, String };

// "Boolean", "Number" or "String", as a package writes it.
const char* nameOf(VarType type);

// A String field starts as null (std::monostate): no label yet.
using VarValue = std::variant<std::monostate, bool, double, std::string>;

// One field of the level's state store `Var`: the runtime members (`Pause`, `gameScore`,
// `cframe`, `cframe1`) and the level's own flags and counters alike.
struct VarField {
    std::string name;
    VarType type = VarType::Boolean;
    VarValue initial;

    bool operator==(const VarField&) const = default;
};

}  // namespace runtime
