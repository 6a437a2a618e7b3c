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

// What `check` finds in an instance and, when it finds nothing, what `references` lists.
struct KindFindings {
    std::vector<KindProblem> problems;
    KindReferences references;
};

// Checks the parameters of one kind. The element is the whole instance: the common part
// (name, children with their looks) and its "params" JSON.
class KindValidator {
public:
    virtual ~KindValidator() = default;
    virtual std::vector<KindProblem> check(const Element& instance) const = 0;
    // Asked only for an instance that passed `check`.
    virtual KindReferences references(const Element& instance) const = 0;
    // Both at once; a kind that reads its params to answer either can read them once here.
    virtual KindFindings inspect(const Element& instance) const {
        KindFindings findings{check(instance), {}};
        if (findings.problems.empty()) findings.references = references(instance);
        return findings;
    }
};

// Kind name -> its validator; null for a kind the game does not know.
class KindCatalog {
public:
    virtual ~KindCatalog() = default;
    virtual const KindValidator* find(std::string_view kind) const = 0;
};

}  // namespace runtime
