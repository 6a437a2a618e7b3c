/*
 * Tracks what a level runs on the shared engine so that unload can end it in one call. Timers and
 * tweens go through scopes owned here, and stage handlers are recorded in stageListeners_ as they
 * are added.
 */
#include "shell/level_handle.h"

#include <algorithm>

#include "platform/display/container.h"

namespace shell {

LevelHandle::LevelHandle(const LevelServices& services, platform::DisplayPtr root)
    : services_(services),
      root_(std::move(root)),
      timers_(services.engine.scheduler()),
      tweens_(services.engine.tweener()) {}

LevelHandle::~LevelHandle() {
    unload();
}

std::string LevelHandle::stageKey(std::string_view key) {
    return "level:" + std::string(key);
}

void LevelHandle::listenOnStage(platform::EventType type, std::string_view key,
                                platform::Handler handler) {
    std::string full = stageKey(key);
    services_.engine.stage().addListener(type, full, std::move(handler));
    // A type and key registered twice are recorded once, so the list holds one entry per handler
    // to remove.
    const bool known =
        std::any_of(stageListeners_.begin(), stageListeners_.end(),
                    [&](const auto& entry) { return entry.first == type && entry.second == full; });
    if (!known) stageListeners_.emplace_back(type, std::move(full));
}

void LevelHandle::stopListeningOnStage(platform::EventType type, std::string_view key) {
    const std::string full = stageKey(key);
    services_.engine.stage().removeListener(type, full);
    std::erase_if(stageListeners_,
                  [&](const auto& entry) { return entry.first == type && entry.second == full; });
}

void LevelHandle::unload() {
    if (unloaded_) return;
    // Set before anything is ended, so a call to unload from within endLevel returns at once.
    unloaded_ = true;
    // During destruction a virtual call reaches only the empty version of this class, so a level
    // type's own endLevel runs only if unload is called before the handle is destroyed.
    endLevel();
    timers_.cancelAll();
    tweens_.cancelAll();
    platform::Stage& stage = services_.engine.stage();
    // Removes from the stage directly, since stopListeningOnStage would erase from the list being
    // walked.
    for (const auto& [type, key] : stageListeners_) stage.removeListener(type, key);
    stageListeners_.clear();
    stopDragOfLevel();
    services_.sound.stopAll();
}

void LevelHandle::stopDragOfLevel() {
    platform::Stage& stage = services_.engine.stage();
    const platform::DisplayObject* dragged = stage.dragged();
    if (!dragged || !root_) return;
    const platform::Container* container = root_->asContainer();
    // The stage has one drag for everyone, so it is stopped only when the dragged object is the
    // level's root or lies beneath it.
    const bool ofLevel =
        dragged == root_.get() || (container && container->containsDescendant(dragged));
    if (ofLevel) stage.stopDrag();
}

}  // namespace shell
