/*
 * Walks the element tree of every placed instance and checks each element that has a kind. The
 * reading of a kind gives its problems and the names it refers to, and those names are then looked
 * up in the package index. Offered items are added to the index along the way, while used-up items
 * are only collected and handed back to the caller.
 */
#include <string>
#include <vector>

#include "runtime/package/flag_names.h"
#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

// A kind reports paths relative to its params; "[2]" joins without a dot.
std::string paramsPath(const std::string& elementPath, const std::string& relative) {
    // With "params" as the base, an empty path means the params as a whole, "[2]" gives
    // "params[2]" and "flag" gives "params.flag".
    const std::string params = joinPath(elementPath, "params");
    if (relative.empty()) return params;
    if (relative.front() == '[') return params + relative;
    return joinPath(params, relative);
}

class KindChecker {
public:
    KindChecker(PackageIndex& index, KindReadings& kinds) : index_(index), kinds_(kinds) {}

    // An element without a kind is not checked itself, but its children are, so kinds nested at
    // any depth are reached. A parent is checked before its children.
    void checkTree(const Element& element, const std::string& path) {
        if (element.isKind()) checkOne(element, path);
        for (std::size_t c = 0; c < element.children.size(); ++c) {
            checkTree(element.children[c], indexPath(joinPath(path, "children"), c));
        }
    }

    // Moves the list out, so it is to be called once, after the last tree.
    std::vector<KindReference> takeUsedUp() { return std::move(usedUp_); }

private:
    void checkOne(const Element& element, const std::string& path) {
        const KindReading& reading = kinds_.of(element);
        // An unknown kind is refused before its findings are used.
        if (!reading.validator)
            failAt(joinPath(path, "kind"), "unknown kind " + inQuotes(element.kind));
        const std::vector<KindProblem>& problems = reading.findings.problems;
        // Only the first problem is reported, and it comes before any reference is looked up.
        if (!problems.empty())
            failAt(paramsPath(path, problems.front().path), problems.front().message);
        const KindReferences& refs = reading.findings.references;
        for (const KindReference& ref : refs.flags) {
            index_.requireFlag(ref.name, paramsPath(path, ref.path));
        }
        for (const KindReference& ref : refs.doors) {
            // A door is named by itself in the params but kept as a flag, so its name is turned
            // into the flag's name first.
            index_.requireFlag(doorFlag(ref.name), paramsPath(path, ref.path));
        }
        for (const KindReference& ref : refs.counters) {
            index_.requireCounter(ref.name, paramsPath(path, ref.path));
        }
        for (const KindReference& ref : refs.labels) {
            index_.requireGameScene(ref.name, paramsPath(path, ref.path));
        }
        for (const KindReference& ref : refs.offered) {
            index_.requireFlag(takenFlag(ref.name), paramsPath(path, ref.path));
            // An item counts as offered only once its taken flag is known to exist.
            index_.addItem(ref.name);
        }
        for (const KindReference& ref : refs.usedUp) {
            // A later instance may still offer the item, so the use is noted with its full path
            // and not judged here.
            usedUp_.push_back({ref.name, paramsPath(path, ref.path)});
        }
    }

    PackageIndex& index_;
    KindReadings& kinds_;
    std::vector<KindReference> usedUp_;
};

}  // namespace

std::vector<KindReference> checkKinds(PackageIndex& index, KindReadings& kinds) {
    KindChecker checker(index, kinds);
    const LevelPackage& package = index.package();
    for (std::size_t i = 0; i < package.instances.size(); ++i) {
        checker.checkTree(package.instances[i].element, indexPath("instances", i));
    }
    return checker.takeUsedUp();
}

}  // namespace runtime
