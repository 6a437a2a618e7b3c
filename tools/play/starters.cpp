#include "tools/play/starters.h"

#include "runtime/level/level_builder.h"
#include "runtime/package/package_loader.h"
#include "shell/menu_clip.h"
#include "shell/settings.h"
#include "tools/play/level_subject.h"

namespace play {

Starters::Starters(platform::HeadlessHost& host, const runtime::KindRegistry& kinds,
                   std::filesystem::path assetFolder)
    : host_(host), kinds_(kinds), assetFolder_(std::move(assetFolder)) {}

Starters::~Starters() {
    stopAll();
}

void Starters::stopAll() {
    shell_.reset();
    factory_.reset();
    ads_.reset();
    if (level_) {
        level_->shutDown();
        host_.stage().removeChild(level_.get());
        level_.reset();
    }
}

std::variant<std::unique_ptr<Subject>, std::string> Starters::start(const Command& command) {
    stopAll();
    if (command.verb == "shell") return startShell();
    return loadLevel(command.args.at(0));
}

std::variant<std::unique_ptr<Subject>, std::string> Starters::loadLevel(const std::string& name) {
    const std::filesystem::path path =
        assetFolder_ / (name + std::string(shell::settings::kPackageExtension));
    runtime::LoadResult loaded = runtime::loadPackageFile(path, kinds_);
    if (!loaded.ok()) return loaded.error().message();
    auto package = std::make_shared<const runtime::LevelPackage>(std::move(loaded.package()));
    platform::Engine& engine = host_.engine();
    const runtime::LevelContext context{
        engine.scheduler(), engine.tweener(), host_.sound(),
        host_.device(),     engine.logger(),  std::string(shell::settings::kStoreUrl)};
    level_ = runtime::buildLevel(std::move(package), kinds_, context);
    host_.stage().addChild(level_);
    level_->enterFirstFrame();
    runtime::SceneTimeline* level = level_.get();
    return std::make_unique<LevelSubject>([level] { return level; });
}

std::variant<std::unique_ptr<Subject>, std::string> Starters::startShell() {
    platform::Engine& engine = host_.engine();
    ads_ = std::make_unique<platform::LocalAds>(engine.scheduler());
    factory_ = std::make_unique<shell::PackageLevelFactory>(
        kinds_, std::string(shell::settings::kStoreUrl));
    shell_ = std::make_unique<shell::Shell>(shell::ShellServices{
        engine, host_.device(), host_.sound(), *ads_, *factory_, assetFolder_});
    platform::Stage* stage = &engine.stage();
    shell::Shell* app = shell_.get();
    return std::make_unique<LevelSubject>([stage] { return findLevelOnStage(*stage); },
                                          [app] { return app->document().menu().currentLabel(); });
}

}  // namespace play
