#pragma once

#include <functional>

#include "tools/convert_package/json_compare.h"

namespace convert {

// Visits every element of the scenes' content and the instances, children too, and each clue.
void forEachPackageElement(Json& package, const std::function<void(Json&)>& visit);

// Rewrites the looks of the scenes' content and the instances in `package`: a look written
// at least twice (its caption set aside) becomes a named look of the returned table, and
// equal frames in a row become one entry with "run". Fields of a look that this tool does
// not know are kept as they are.
Json compactLooks(Json& package);

}  // namespace convert
