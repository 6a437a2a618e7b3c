#pragma once

#include <nlohmann/json.hpp>

namespace convert {

using Json = nlohmann::ordered_json;

// Equal as JSON values, whatever the order of the keys.
bool sameJson(const Json& a, const Json& b);

}  // namespace convert
