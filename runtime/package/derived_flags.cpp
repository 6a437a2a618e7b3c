/*
 * Works out which flags the rest of a package implies and adds them to its Var. Scenes are read
 * first, then placed instances with their children, then drop rules, all feeding one collector
 * that keeps the first mention of each name. The order therefore fixes both the order of the flags
 * and the reason an error quotes.
 */
#include "runtime/package/derived_flags.h"

#include <set>

#include "runtime/package/flag_names.h"
#include "runtime/package/json_node.h"

namespace runtime {

namespace {

class FlagCollector {
public:
    void add(std::string name, const std::string& reason) {
        // The set takes a copy of the name, so moving it into the list afterwards is sound. A
        // repeated name is dropped along with its reason.
        if (seen_.insert(name).second) flags_.push_back({std::move(name), reason});
    }

    // Parents come before their children, and plain holders are searched as well, since a kind may
    // sit at any depth.
    void addKindTree(const Element& element, KindReadings& kinds) {
        if (element.isKind()) addKind(element, kinds);
        for (const Element& child : element.children) addKindTree(child, kinds);
    }

    std::vector<DerivedFlag> take() { return std::move(flags_); }

private:
    void addKind(const Element& element, KindReadings& kinds) {
        const KindReading& reading = kinds.of(element);
        // References count only when a validator ran and found no problems.
        if (!reading.validator || !reading.findings.problems.empty()) return;
        const KindReferences& refs = reading.findings.references;
        const std::string by = inQuotes(element.name);
        for (const KindReference& ref : refs.offered)
            add(takenFlag(ref.name), "the item " + inQuotes(ref.name) + " offered by " + by);
        for (const KindReference& ref : refs.doors)
            add(doorFlag(ref.name), "the door " + inQuotes(ref.name) + " of " + by);
    }

    std::set<std::string> seen_;
    std::vector<DerivedFlag> flags_;
};

}  // namespace

std::vector<DerivedFlag> derivedFlags(const LevelPackage& package, KindReadings& kinds) {
    FlagCollector flags;
    for (const Scene& scene : package.scenes)
        for (const Step& step : scene.onEnter)
            if (step.op == Step::Op::AddListFun)
                flags.add(takenFlag(step.item), "the item " + inQuotes(step.item) + " offered in " +
                                                    inQuotes(scene.label));
    for (const Instance& instance : package.instances) flags.addKindTree(instance.element, kinds);
    for (const DropRule& rule : package.dropRules) {
        for (const auto& [item, number] : rule.items.numbered()) {
            // Only a Single rule can name its own flag; otherwise each item gets its own hit flag,
            // so "key" gives "keyHitted".
            const bool ownFlag = rule.items.form == DropItems::Form::Single && !rule.flag.empty();
            flags.add(ownFlag ? rule.flag : hitFlag(item),
                      "the drop rule for " + inQuotes(item) + " in " + inQuotes(rule.view));
        }
    }
    return flags.take();
}

std::vector<DerivedFlag> derivedFlags(const LevelPackage& package, const KindCatalog& kinds) {
    KindReadings readings(kinds);
    return derivedFlags(package, readings);
}

void declareDerivedFlags(LevelPackage& package, KindReadings& kinds) {
    // Taken before the loop appends, so that only the package's own fields are compared and the
    // index in the error path matches the package's Var list.
    const std::size_t declared = package.var.size();
    for (DerivedFlag& flag : derivedFlags(package, kinds)) {
        for (std::size_t i = 0; i < declared; ++i) {
            if (package.var[i].name != flag.name) continue;
            failAt(joinPath(indexPath("Var", i), "name"),
                   inQuotes(flag.name) + " is declared by the loader (" + flag.reason +
                       "); leave it out of Var");
        }
        package.var.push_back({std::move(flag.name), VarType::Boolean, false});
    }
}

}  // namespace runtime
