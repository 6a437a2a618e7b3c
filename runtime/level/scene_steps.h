#pragma once

#include <vector>

#include "runtime/package/steps.h"

namespace runtime {

class SceneTimeline;

// Whether every condition holds in the level (an empty list always does).
bool conditionsHold(const SceneTimeline& level, const std::vector<Condition>& conditions);

// The steps a game scene runs on entry, after its navigation part.
void runEntrySteps(SceneTimeline& level, const std::vector<Step>& steps);

}  // namespace runtime
