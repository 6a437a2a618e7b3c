#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace runtime {

// Parses package text. A syntax error or a key given twice in one object fails with a
// PackageProblem: nlohmann keeps only the last of two equal keys, which would silently
// drop half of a level.
nlohmann::json parseDocument(std::string_view text);

}  // namespace runtime
