#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/elements.h"

namespace runtime {

// A fault in a kind's parameters; `path` is relative to the instance's "params" object
// ("answer[2]", "gate.flag"), empty for the params object itself.
struct KindProblem {
    std::string path;
    std::string message;
};

// A name the parameters refer to, with the path of the field that holds it.
struct KindReference {
    std::string name;
    std::string path;
};

// What a kind instance reads and writes outside itself, so that the loader can check
// that all of it exists before the level runs.
struct KindReferences {
    std::vector<KindReference> flags;     // Booleans of Var (gate, solved, done flags)
    std::vector<KindReference> doors;     // doors it opens (each needs its <door>_open flag)
    std::vector<KindReference> counters;  // Numbers of Var (hittedNum<k>)
    std::vector<KindReference> labels;    // scene labels the clip sends the level to
    std::vector<KindReference> offered;   // items it offers or flies in (need <item>Taken)
    std::vector<KindReference> usedUp;    // items it takes out of the bar
};

// Checks the parameters of one kind. The element is the whole instance: the common part
// (name, children with their looks) and its "params" JSON.
class KindValidator {
public:
    virtual ~KindValidator() = default;
    virtual std::vector<KindProblem> check(const Element& instance) const = 0;
    // Asked only for an instance that passed `check`.
    virtual KindReferences references(const Element& instance) const = 0;
};

// Kind name -> its validator; null for a kind the game does not know.
class KindCatalog {
public:
    virtual ~KindCatalog() = default;
    virtual const KindValidator* find(std::string_view kind) const = 0;
};

}  // namespace runtime
