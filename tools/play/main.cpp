// The headless player: runs a play script against a level package or the whole app on the
// virtual clock. Usage: play [--assets DIR] SCRIPT
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "platform/render/screenshot.h"
#include "tools/play/starters.h"

namespace {

int usage() {
    std::cerr << "usage: play [--assets DIR] SCRIPT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (scriptPath.empty() && arg.rfind("--", 0) != 0) {
            scriptPath = arg;
        } else {
            return usage();
        }
    }
    if (scriptPath.empty()) return usage();
    std::ifstream file(scriptPath);
    if (!file) {
        std::cerr << "play: cannot read " << scriptPath << "\n";
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = play::parseScript(text.str());
    if (const auto* error = std::get_if<play::ScriptError>(&parsed)) {
        std::cerr << scriptPath << ":" << error->line << ": " << error->message << "\n";
        return 2;
    }

    platform::StderrLogger logger;
    platform::HeadlessHost host(logger);
    const runtime::KindRegistry kinds = app::gameKinds();
    play::Starters starters(host, kinds, assets);
    play::Player player(host, starters.asStarter(),
                        [&host](const std::string& path, std::string& error) {
                            return platform::saveScreenshot(host.stage(), path, error);
                        });
    const std::vector<std::string> failures = player.run(std::get<play::Script>(parsed));
    for (const std::string& failure : failures) std::cout << scriptPath << ": " << failure << "\n";
    return failures.empty() ? 0 : 1;
}
