#pragma once

#include <string>

#include "tools/convert_package/json_compare.h"

namespace convert {

// A title for each scene of a format 1 package, made of what the package shows there: the
// role, and the room's pictures, the view's puzzle clips or offered items, the close-up's
// item. A person may write better ones afterwards; the runtime only shows them.
std::string sceneTitle(const Json& package, const Json& scene, int roomNumber);

}  // namespace convert
