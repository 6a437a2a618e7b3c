#pragma once

#include <string>
#include <string_view>

#include "runtime/package/kind_catalog.h"

namespace convert {

// The outcome of converting one package: the new text, or why there is none.
struct Conversion {
    enum class Outcome { Converted, AlreadyCurrent, Failed };
    Outcome outcome = Outcome::Failed;
    std::string text;   // Converted: the format 2 package
    std::string error;  // Failed: the message, naming the file
};

// Rewrites a format 1 package in format 2: the flags the loader derives leave `Var`, each
// scene gets a title, looks written more than once become named looks, equal frames in a
// row become runs, the interface becomes the standard template and the level's overrides,
// the shorter forms are used (short_forms.h) and the file is pretty-printed. Fields it does not
// know pass through unchanged. The result is loaded and compared with the original; any difference
// fails the conversion. A format 2 package is left as it is, so the conversion can run again over
// every level.
Conversion convertPackage(std::string_view text, const std::string& fileName,
                          const runtime::KindCatalog& kinds);

// Rewrites a format 2 package in the shorter forms (short_forms.h) and pretty-prints it;
// the result is loaded and compared with the original, and any difference fails. A package
// already written so is left as it is.
Conversion shortenPackage(std::string_view text, const std::string& fileName,
                          const runtime::KindCatalog& kinds);

// Where two packages load to different things ("Var", "scenes[3] (\"p1\") content", ...), or
// empty when they load to the same package; scene titles and the order of `Var` aside. A
// package that does not load is a difference too.
std::string packageDifference(std::string_view before, std::string_view after,
                              const std::string& fileName, const runtime::KindCatalog& kinds);

}  // namespace convert
