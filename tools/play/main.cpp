// The headless player: runs a play script against a level package or the whole app on the
// virtual clock, or plays a level with seeded random input and checks it after every step.
// Usage: play [--assets DIR] [--sheet OUT.png [--clip NAME]] SCRIPT
//        play [--assets DIR] --monkey SEED STEPS [--level NAME] [--from SCRIPT]
// With --sheet, a contact sheet of what the script left showing is drawn after it.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/kinds_catalog.h"
#include "platform/render/screenshot.h"
#include "tools/play/monkey.h"
#include "tools/play/sdl_contact_sheet.h"
#include "tools/play/starters.h"

namespace {

// Returns the exit status too, so callers can write `return usage()`. Status 2 means the run could
// not be carried out, 1 that it found failures or violations, 0 that it found none.
int usage() {
    std::cerr << "usage: play [--assets DIR] [--sheet OUT.png [--clip NAME]] SCRIPT\n"
                 "       play [--assets DIR] --monkey SEED STEPS [--level NAME] [--from SCRIPT]\n";
    return 2;
}

// Accepts the text only if all of it is a number that fits the type; empty text, a leading space
// or a plus sign give nothing.
template <typename Number>
std::optional<Number> numberFrom(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with `end` on
    // the x. Comparing `end` with the end of the text rejects it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The script in the file, or nothing (and a message) when it cannot be read or parsed.
std::optional<play::Script> readScript(const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    if (!file) {
        std::cerr << "play: cannot read " << scriptPath << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = play::parseScript(text.str());
    if (const auto* error = std::get_if<play::ScriptError>(&parsed)) {
        std::cerr << scriptPath << ":" << error->line << ": " << error->message << "\n";
        return std::nullopt;
    }
    // The error case has returned above, so the variant holds a Script here and the get cannot
    // throw.
    return std::get<play::Script>(std::move(parsed));
}

int playScript(const std::string& assets, const std::string& scriptPath,
               const std::optional<play::SheetRequest>& sheet) {
    const std::optional<play::Script> script = readScript(scriptPath);
    if (!script) return 2;

    platform::StderrLogger logger;
    platform::HeadlessHost host(logger);
    const runtime::KindRegistry kinds = app::gameKinds();
    play::Starters starters(host, kinds, assets);
    // The screenshot callback holds references to `host` and `assets`, so the host is declared
    // before the player and outlives it.
    play::Player player(host, starters.asStarter(),
                        [&host, &assets](const std::string& path, std::string& error) {
                            platform::ScreenshotOptions options;
                            options.assetDir = assets;
                            return platform::saveScreenshot(host.stage(), path, error, options);
                        });
    // Failures do not end the function: they go to standard output, and a requested sheet is still
    // drawn, showing the stage as the failed script left it.
    const std::vector<std::string> failures = player.run(*script);
    for (const std::string& failure : failures) std::cout << scriptPath << ": " << failure << "\n";
    std::string sheetError;
    // Gives the sheet writer a way to move the virtual clock on by one frame step; nothing else
    // advances it after the script.
    const auto settle = [&host] { host.advance(platform::frameTime(1)); };
    // A sheet that cannot be written gives 2 even when the script had failures, which have been
    // printed by then.
    if (sheet && !play::writeContactSheet(host.stage(), *sheet, settle, sheetError)) {
        std::cerr << "play: " << sheetError << "\n";
        return 2;
    }
    return failures.empty() ? 0 : 1;
}

int playMonkey(const std::string& assets, const play::MonkeyRun& run) {
    platform::StderrLogger logger;
    const runtime::KindRegistry kinds = app::gameKinds();
    const play::MonkeyResult result = play::runMonkey(run, kinds, assets, logger);
    // An error means the run did not get as far as random input, for instance because the level
    // did not load or the prelude failed, so there are no violations to print.
    if (!result.error.empty()) {
        std::cerr << "play: " << result.error << "\n";
        return 2;
    }
    for (const std::string& violation : result.violations) std::cout << violation << "\n";
    // The summary goes to standard error, which leaves standard output with the violations alone.
    std::cerr << "monkey: " << run.level << " seed " << run.seed << ", " << result.preludeCommands
              << " prelude commands, " << run.steps << " steps, " << result.labelsSeen.size()
              << " labels seen, " << result.itemsTaken.size() << " items taken, "
              << result.violations.size() << " violations\n";
    return result.violations.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    std::string scriptPath;
    std::optional<play::MonkeyRun> monkey;
    std::optional<std::string> level;
    std::optional<std::string> preludePath;
    std::optional<play::SheetRequest> sheet;
    std::optional<std::string> sheetClip;
    // An option's value is taken by moving `i` on. An option whose value is missing fails its
    // bounds check, falls through to the last branch and ends in usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--monkey" && i + 2 < argc) {
            const auto seed = numberFrom<std::uint64_t>(argv[++i]);
            const auto steps = numberFrom<int>(argv[++i]);
            // The unsigned seed already refuses a minus sign, but steps is an int and parses "-1",
            // hence the extra test. Zero steps is allowed.
            if (!seed || !steps || *steps < 0) return usage();
            monkey.emplace();
            monkey->seed = *seed;
            monkey->steps = *steps;
        } else if (arg == "--level" && i + 1 < argc) {
            level = argv[++i];
        } else if (arg == "--from" && i + 1 < argc) {
            preludePath = argv[++i];
        } else if (arg == "--sheet" && i + 1 < argc) {
            // Clip and asset folder stay empty until the loop is over, because --clip and --assets
            // may come after --sheet.
            sheet = play::SheetRequest{argv[++i], "", ""};
        } else if (arg == "--clip" && i + 1 < argc) {
            sheetClip = argv[++i];
        } else if (scriptPath.empty() && arg.rfind("--", 0) != 0) {
            scriptPath = arg;
        } else {
            return usage();
        }
    }
    if (monkey && scriptPath.empty()) {
        // Applied only now, so --level works before or after --monkey.
        if (level) monkey->level = *level;
        if (preludePath) {
            monkey->prelude = readScript(*preludePath);
            // No usage text here: readScript has already said what was wrong with the file.
            if (!monkey->prelude) return 2;
        }
        return playMonkey(assets, *monkey);
    }
    // A monkey run that gets here was also given a script, and the two exclude each other. --level
    // and --from need --monkey, and --clip needs --sheet.
    if (monkey || level || preludePath || scriptPath.empty() || (sheetClip && !sheet))
        return usage();
    if (sheet) {
        sheet->clip = sheetClip.value_or("");
        sheet->assetDir = assets;
    }
    return playScript(assets, scriptPath, sheet);
}
