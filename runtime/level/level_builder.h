#pragma once

#include <memory>

#include "runtime/kinds/kind_registry.h"
#include "runtime/level/level_context.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/package.h"

namespace runtime {

// Lays a checked package out on a fresh scene timeline: its state store, its scenes with their
// scripts, the content and puzzle clips of every scene, and the interface objects on their
// spans. The result still has to be put on the stage and enter its first frame.
std::shared_ptr<SceneTimeline> buildLevel(std::shared_ptr<const LevelPackage> package,
                                          const KindRegistry& kinds, const LevelContext& context);

}  // namespace runtime
