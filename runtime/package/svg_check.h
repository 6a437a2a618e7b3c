#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Empty when `text` is a whole SVG document with a size, else what is wrong with it.
std::string svgProblem(std::string_view text);

}  // namespace runtime
