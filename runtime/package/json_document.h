#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace runtime {

// Parses package text in one pass, without recursion, into a document. Fails with a
// PackageProblem naming the field on a syntax error (at the document, with the line and
// column), a number too large for a double, a key given twice in one object (a document
// keeps only one value per key, which would silently drop half of a level), and on nesting,
// list lengths or strings past PackageLimits.
nlohmann::json parseDocument(std::string_view text);

}  // namespace runtime
