/*
 * Compares by reparsing into nlohmann::json, whose objects sort their keys.
 */
#include "tools/convert_package/json_compare.h"

namespace convert {

bool sameJson(const Json& a, const Json& b) {
    return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump());
}

}  // namespace convert
