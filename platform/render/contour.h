#pragma once

#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/look.h"

namespace platform {

// Points around a look's shape in local coordinates, moved inwards by (insetX, insetY), or
// outwards when negative. How many points a shape gets depends only on the shape and on
// whether it has rounded corners, so two outlines of one shape pair up into a band.
void shapeContour(Shape shape, const Rect& box, double cornerRadius, double insetX, double insetY,
                  std::vector<Point>& out);

}  // namespace platform
