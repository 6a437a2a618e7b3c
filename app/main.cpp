#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/app_options.h"
#include "app/demo_scene.h"
#include "platform/host/sdl_host.h"

namespace {

int runGame(const app::AppOptions& options) {
    platform::StderrLogger logger;
    platform::SdlHostOptions hostOptions;
    hostOptions.assetDir = options.assetDir;
    std::string error;
    const auto host = platform::SdlHost::open(logger, hostOptions, error);
    if (!host) {
        std::cerr << "game: " << error << "\n";
        return 1;
    }
    host->device().setKeepAwake(true);
    host->device().setLandscape();
    app::DemoScene demo(host->engine(), host->sound());
    host->run(options.frameLimit);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions(argc, argv, GAME_ASSET_DIR);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "game: " << *message << "\n" << app::usage();
        return 2;
    }
    const auto& options = std::get<app::AppOptions>(parsed);
    if (!std::filesystem::is_directory(options.assetDir)) {
        std::cerr << "game: the asset folder " << options.assetDir << " does not exist\n";
        return 2;
    }
    const int status = runGame(options);
    SDL_Quit();
    return status;
}
