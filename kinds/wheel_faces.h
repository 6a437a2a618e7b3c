#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "runtime/package/json_node.h"
#include "runtime/package/kind_catalog.h"

namespace kinds {

// Code wheels are the children b1..bN of a lock or a clue display; a wheel's frames are its
// faces, face 1 first. Locks and displays read faces and turn wheels the same way, so a clue
// display's faces are checked against its wheels just as a lock's answer is.

std::string wheelName(std::size_t index);  // index 0 is "b1"

// One face per wheel from the list `field`, b1 first; each wheel must exist, be a plain clip
// and have that face.
std::vector<int> readWheelFaces(const runtime::JsonNode& field, const runtime::Element& instance);

// Turns wheel b<i + 1> of `owner` to faces[i] and stops it there.
void turnWheelsTo(const platform::Container& owner, const std::vector<int>& faces);

}  // namespace kinds
