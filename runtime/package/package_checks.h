#pragma once

#include <vector>

#include "runtime/package/kind_catalog.h"
#include "runtime/package/kind_readings.h"
#include "runtime/package/package_index.h"

namespace runtime {

// The checks that run on a parsed package, in this order; each throws PackageProblem at
// the first fault it finds.
void checkStore(const LevelPackage& package);
void checkScenes(const LevelPackage& package);
void checkNavigation(const PackageIndex& index);
void checkPlacement(const PackageIndex& index);
void checkInterface(const PackageIndex& index);
// Checks every kind instance and records the items they offer; returns the items they
// use up, to be checked once every item is known.
std::vector<KindReference> checkKinds(PackageIndex& index, KindReadings& kinds);
void checkSceneSteps(PackageIndex& index);
void checkItemRules(PackageIndex& index, const std::vector<KindReference>& usedUp);

}  // namespace runtime
