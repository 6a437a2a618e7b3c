#pragma once

#include <string>
#include <vector>

#include "runtime/package/kind_catalog.h"
#include "runtime/package/kind_readings.h"
#include "runtime/package/package.h"

namespace runtime {

// A flag of `Var` that follows from the rest of the package, and what implies it.
struct DerivedFlag {
    std::string name;
    std::string reason;
};

// The taken flag of every item a scene or a kind offers, the hit flag of every item a drop
// rule places and the open flag of every door a kind opens, once each, in the order they are
// first implied. Items a close rule hands to the bar get no taken flag; items never dropped
// get no hit flag. Kind instances whose params do not pass their check are skipped (the
// kind check reports them).
std::vector<DerivedFlag> derivedFlags(const LevelPackage& package, KindReadings& kinds);
std::vector<DerivedFlag> derivedFlags(const LevelPackage& package, const KindCatalog& kinds);

// Declares the derived flags in `package.var` (Boolean, false), after the package's own
// fields. A field the package declares although it is derived is refused, so that each
// flag has one author.
void declareDerivedFlags(LevelPackage& package, KindReadings& kinds);

}  // namespace runtime
