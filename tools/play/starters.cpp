/*
 * Starts a level package or the whole shell on the host's stage, one at a time, and returns a
 * subject through which a script can query it. Whatever ran before is taken down first.
 */
#include "tools/play/starters.h"

#include "shell/menu_clip.h"
#include "shell/settings.h"
#include "tools/play/level_subject.h"

namespace play {

Starters::Starters(platform::HeadlessHost& host, const runtime::KindRegistry& kinds,
                   std::filesystem::path assetFolder)
    : host_(host),
      assetFolder_(std::move(assetFolder)),
      factory_(kinds, std::string(shell::settings::kStoreUrl)) {}

Starters::~Starters() {
    stopAll();
}

// The shell was given a reference to the ads, so it goes first. The level's root leaves the stage
// while its handle still exists to name it.
void Starters::stopAll() {
    shell_.reset();
    ads_.reset();
    if (level_) {
        host_.stage().removeChild(level_->root().get());
        level_.reset();
    }
}

// The old run ends even if the new one then fails to load. Any verb but `shell` is taken as a load
// and needs one argument.
std::variant<std::unique_ptr<Subject>, std::string> Starters::start(const Command& command) {
    stopAll();
    if (command.verb == "shell") return startShell();
    return loadLevel(command.args.at(0));
}

// The same loading as the shell's level buttons, straight onto the stage.
std::variant<std::unique_ptr<Subject>, std::string> Starters::loadLevel(const std::string& name) {
    const shell::LevelServices services{host_.engine(), host_.sound(), host_.device()};
    shell::LevelLoad loaded = factory_.load({name, assetFolder_}, services);
    if (auto* error = std::get_if<std::string>(&loaded)) return std::move(*error);
    level_ = std::move(std::get<std::unique_ptr<shell::LevelHandle>>(loaded));
    host_.stage().addChild(level_->root());
    // Null when the root is no scene timeline; the subject's lookup then returns null as well.
    auto* level = dynamic_cast<runtime::SceneTimeline*>(level_->root().get());
    if (level) level->enterFirstFrame();
    return std::make_unique<LevelSubject>([level] { return level; });
}

std::variant<std::unique_ptr<Subject>, std::string> Starters::startShell() {
    platform::Engine& engine = host_.engine();
    ads_ = std::make_unique<platform::LocalAds>(engine.scheduler());
    shell_ = std::make_unique<shell::Shell>(
        shell::ShellServices{engine, host_.device(), host_.sound(), *ads_, factory_, assetFolder_});
    platform::Stage* stage = &engine.stage();
    shell::Shell* app = shell_.get();
    // The level is looked up at each call, since the shell can change what is on the stage.
    return std::make_unique<LevelSubject>([stage] { return findLevelOnStage(*stage); },
                                          [app] { return app->document().menu().currentLabel(); });
}

}  // namespace play
