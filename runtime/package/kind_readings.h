#pragma once

#include <unordered_map>

#include "runtime/package/kind_catalog.h"

namespace runtime {

// What a kind instance's validator found in its params.
struct KindReading {
    const KindValidator* validator = nullptr;  // null for a kind the game does not know
    KindFindings findings;
};

// The readings of one package's kind instances, each made once on its first ask: the
// derived flags and the kind check both need them, and reading params is the dearest part
// of either. An instance is known by its address, so the package must stay where it is
// while the readings are in use.
class KindReadings {
public:
    explicit KindReadings(const KindCatalog& kinds) : kinds_(kinds) {}

    const KindReading& of(const Element& instance);

private:
    const KindCatalog& kinds_;
    std::unordered_map<const Element*, KindReading> readings_;
};

}  // namespace runtime
