#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace convert {

// JSON for people to review: a value stands on one line when it fits in `width` columns
// where it starts; otherwise each member or element gets a line of its own, indented by
// two. The same value always prints the same way.
std::string prettyJson(const nlohmann::ordered_json& value, int width = 196);

}  // namespace convert
