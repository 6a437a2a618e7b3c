/*
 * Declares the owner of whatever a script has started: either a level, or a shell together with
 * its ads. Subjects handed out refer to these objects by plain pointer, so they are usable only
 * until the next start or the end of the owner.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "platform/ads/local_ads.h"
#include "platform/host/headless_host.h"
#include "runtime/kinds/kind_registry.h"
#include "shell/level_handle.h"
#include "shell/package_level_factory.h"
#include "shell/shell.h"
#include "tools/play/player.h"

namespace play {

// Carries out `load <package>` and `shell` on a headless host and keeps what they started.
class Starters {
public:
    Starters(platform::HeadlessHost& host, const runtime::KindRegistry& kinds,
             std::filesystem::path assetFolder);
    ~Starters();

    std::variant<std::unique_ptr<Subject>, std::string> start(const Command& command);
    // The returned function captures `this`, so it must not be called after this object is gone.
    Starter asStarter() {
        return [this](const Command& command) { return start(command); };
    }
    // What `shell` started, while it runs; null otherwise.
    shell::Shell* shell() const { return shell_.get(); }
    // Set and cleared together with the shell, so null while a level loaded directly is running.
    platform::LocalAds* ads() const { return ads_.get(); }

private:
    std::variant<std::unique_ptr<Subject>, std::string> loadLevel(const std::string& name);
    std::variant<std::unique_ptr<Subject>, std::string> startShell();
    void stopAll();

    // Held by reference: the host must outlive this object, whose destructor still touches the
    // stage.
    platform::HeadlessHost& host_;
    std::filesystem::path assetFolder_;
    shell::PackageLevelFactory factory_;
    std::unique_ptr<shell::LevelHandle> level_;
    std::unique_ptr<platform::LocalAds> ads_;
    std::unique_ptr<shell::Shell> shell_;
};

}  // namespace play
