#include "shell/package_level_factory.h"

#include <memory>
#include <system_error>

#include "runtime/level/level_builder.h"
#include "runtime/package/package_loader.h"
#include "shell/level_handle.h"

namespace shell {

namespace {

// A level of the runtime as the shell holds it: unloading also ends what the scene timeline
// runs on its own scopes.
class RuntimeLevel final : public LevelHandle {
public:
    RuntimeLevel(const LevelServices& services, std::shared_ptr<runtime::SceneTimeline> level)
        : LevelHandle(services, level), level_(std::move(level)) {}
    ~RuntimeLevel() override { unload(); }

protected:
    void endLevel() override { level_->shutDown(); }

private:
    std::shared_ptr<runtime::SceneTimeline> level_;
};

// The player is shown the package's own name and the problem; the log also says where on the
// machine the file was looked for.
std::string refusal(const LevelServices& services, const std::filesystem::path& path,
                    runtime::PackageError error) {
    error.file = path.string();
    services.engine.logger().log(error.message());
    error.file = path.filename().string();
    return error.message();
}

}  // namespace

LevelLoad PackageLevelFactory::load(const LevelRequest& request, const LevelServices& services) {
    const std::filesystem::path path = packagePath(request);
    // A path that cannot be looked at (a link loop, no permission) is left to the loader,
    // which names what stands in the way.
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return refusal(services, path, {"", "", "the level package file is missing"});
    runtime::LoadResult loaded = runtime::loadPackageFile(path, kinds_, pictures_);
    if (!loaded.ok()) return refusal(services, path, loaded.error());
    auto package = std::make_shared<const runtime::LevelPackage>(std::move(loaded.package()));
    const runtime::LevelContext context{services.engine.scheduler(),
                                        services.engine.tweener(),
                                        services.sound,
                                        services.device,
                                        services.engine.logger(),
                                        storeLink_};
    return std::make_unique<RuntimeLevel>(services,
                                          runtime::buildLevel(std::move(package), kinds_, context));
}

}  // namespace shell
