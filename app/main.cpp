/*
 * Starts the game: checks the command line and the asset folder, opens the SDL host, connects the
 * advertisements and runs the shell on top. The exit status is 2 for bad arguments or a missing
 * folder, 1 when the host cannot be opened and 0 after a normal run.
 */
#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/app_options.h"
#include "app/kinds_catalog.h"
#include "platform/ads/local_ads.h"
#include "platform/host/sdl_host.h"
#include "platform/render/ad_view.h"
#include "shell/package_level_factory.h"
#include "shell/settings.h"
#include "shell/shell.h"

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
    platform::LocalAds ads(host->engine().scheduler(), options.adsSupported
                                                           ? platform::AdSupport::Supported
                                                           : platform::AdSupport::Unsupported);
    host->setAds([&ads] { return platform::adViewOf(ads); }, [&ads] { ads.dismissInterstitial(); });
    const runtime::KindRegistry kinds = app::gameKinds();
    shell::PackageLevelFactory levels(kinds, std::string(shell::settings::kStoreUrl));
    {
        // The shell is built from the host, ads and levels above, and its block ends it before any
        // of them is destroyed.
        shell::Shell shell(shell::ShellServices{host->engine(), host->device(), host->sound(), ads,
                                                levels, options.assetDir});
        host->run(options.frameLimit);
    }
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
    // Also turns away a path that names an ordinary file, before any window is opened.
    if (!std::filesystem::is_directory(options.assetDir)) {
        std::cerr << "game: the asset folder " << options.assetDir << " does not exist\n";
        return 2;
    }
    const int status = runGame(options);
    // Comes after runGame has returned, when the host, a local there, is already destroyed.
    SDL_Quit();
    return status;
}
