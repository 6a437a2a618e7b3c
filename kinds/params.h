#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/kind_catalog.h"

namespace kinds {

// The root of an instance's params: paths below it are relative to "params", as the
// loader wants a kind's problems.
inline runtime::JsonNode paramsOf(const runtime::Element& instance) {
    return runtime::JsonNode(instance.params.root(), "");
}

// The direct child `name`; fails at the field `at` when the instance has none.
const runtime::Element& requireChild(const runtime::Element& instance, const std::string& name,
                                     const runtime::JsonNode& at);
// A name of a numbered series: "b" and 3 make "b3".
std::string numbered(std::string_view stem, int number);
// A frame count or frame number field: a whole number of at least `least`.
int integerAtLeast(const runtime::JsonNode& node, int least);
// A door name field, "door1", "door2", ...: the door's flag is "<name>_open".
std::string readDoorName(const runtime::JsonNode& node);

// Checks an instance by reading its params into the kind's Params: `Params::read` fails on the
// first fault (a PackageProblem with its path), and `references()` lists what it names.
template <class Params>
class ParamsValidator final : public runtime::KindValidator {
public:
    std::vector<runtime::KindProblem> check(const runtime::Element& instance) const override {
        try {
            Params::read(instance);
            return {};
        } catch (const runtime::PackageProblem& problem) {
            return {{problem.path(), problem.problem()}};
        }
    }
    runtime::KindReferences references(const runtime::Element& instance) const override {
        return Params::read(instance).references();
    }
    runtime::KindFindings inspect(const runtime::Element& instance) const override {
        try {
            return {{}, Params::read(instance).references()};
        } catch (const runtime::PackageProblem& problem) {
            return {{{problem.path(), problem.problem()}}, {}};
        }
    }
};

// The params of an instance for its factory; none for an instance whose params are faulty
// (the loader refuses such packages, so a factory meets one only when called directly).
template <class Params>
std::optional<Params> readParams(const runtime::Element& instance) {
    try {
        return Params::read(instance);
    } catch (const runtime::PackageProblem&) {
        return std::nullopt;
    }
}

// The params of a kind that takes none.
struct NoParams {
    static NoParams read(const runtime::Element& instance);
    runtime::KindReferences references() const { return {}; }
};

}  // namespace kinds
