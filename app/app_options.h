#pragma once

#include <optional>
#include <string>
#include <variant>

namespace app {

struct AppOptions {
    std::string assetDir;
    bool adsSupported = true;
    std::optional<long long> frameLimit;  // quit after this many frames
};

// The command line, or the message that says what is wrong with it.
std::variant<AppOptions, std::string> parseOptions(int argc, char** argv,
                                                   std::string defaultAssetDir);

const char* usage();

}  // namespace app
