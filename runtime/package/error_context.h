#pragma once

#include <string>

#include "runtime/package/json_value.h"

namespace runtime {

// For a fault inside a scene or a placed instance of a format 2 package, the scene it is
// in, for people: "in the scene \"p20\", close-up of the fruit". Empty where the path leads
// into no scene or the scene has no title.
std::string sceneContextOf(const JsonValue& document, const std::string& path);

// `problem` followed by the scene context in brackets, where there is one.
std::string withSceneContext(std::string problem, const JsonValue& document,
                             const std::string& path);

}  // namespace runtime
