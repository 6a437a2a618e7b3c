/*
 * Turns the command line into an AppOptions, or into a message for the user as soon as one
 * argument cannot be accepted. The caller's default folder is put in first and arguments are read
 * left to right, so an option given twice keeps its last value.
 */
#include "app/app_options.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {

// Succeeds only if the entire text is a number from 0 up: "12" gives 12, while "", "12x", "-3" and
// a number too big for long long give nullopt.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

const char* usage() {
    return "usage: game [--assets DIR] [--no-ads-support] [--frames N]\n"
           "  --assets DIR       the asset folder (sounds, art, levels)\n"
           "  --no-ads-support   run as if the advertising network were not available\n"
           "  --frames N         quit after N frames (0: after the first picture)\n";
}

std::variant<AppOptions, std::string> parseOptions(int argc, char** argv,
                                                   std::string defaultAssetDir) {
    AppOptions options;
    options.assetDir = std::move(defaultAssetDir);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--no-ads-support") {
            options.adsSupported = false;
        } else if (arg == "--assets") {
            if (!hasValue) return std::string("--assets needs a folder");
            // The ++i steps over the value so the loop does not read it as an option. The value is
            // taken whatever it looks like: "--assets --frames" names a folder "--frames".
            options.assetDir = argv[++i];
        } else if (arg == "--frames") {
            if (!hasValue) return std::string("--frames needs a number of frames");
            const std::string_view value = argv[++i];
            options.frameLimit = wholeNumber(value);
            if (!options.frameLimit)
                return "--frames needs a whole number of frames, not \"" + std::string(value) +
                       "\"";
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return options;
}

}  // namespace app
