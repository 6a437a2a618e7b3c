/*
 * Inspects each instance once and answers later asks from the map.
 */
#include "runtime/package/kind_readings.h"

namespace runtime {

const KindReading& KindReadings::of(const Element& instance) {
    const auto known = readings_.find(&instance);
    if (known != readings_.end()) return known->second;
    KindReading reading;
    reading.validator = kinds_.find(instance.kind);
    if (reading.validator) reading.findings = reading.validator->inspect(instance);
    // References handed out stay valid as the unordered_map grows.
    return readings_.emplace(&instance, std::move(reading)).first->second;
}

}  // namespace runtime
