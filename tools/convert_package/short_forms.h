#pragma once

#include "tools/convert_package/json_compare.h"

namespace convert {

// Rewrites a format 2 package in its shorter forms: an element's look with a picture loses
// its "rectangle" shape; frames that change the picture alone become "svgs"; a room picture
// written as the changed picture, the first picture and the hotspot over them, with their
// hide steps at the end of the scene's entry steps, becomes one element with "changed"; and
// named looks that nothing uses any more go. What the package loads to stays the same.
void writeShortForms(Json& package);

}  // namespace convert
