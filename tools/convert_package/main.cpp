// Converts level packages to format 2 in place: convert_package levels/*/Game*.json
// Rewrites format 2 packages in place in the shorter forms: convert_package --shorten FILE...
// Tells whether two packages load to the same thing: convert_package --compare OLD NEW
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/kinds_catalog.h"
#include "tools/convert_package/convert_package.h"

namespace {

std::optional<std::string> readFile(const std::string& path) {
    // Binary mode, here and on writing, keeps line ends as they are and makes the printed sizes
    // those of the files.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be opened\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the exit status: 0 for the same package, 1 for a difference, 2 when a file cannot be read.
int compareFiles(const std::string& before, const std::string& after,
                 const runtime::KindCatalog& kinds) {
    // Both files are read before either is tested, so two unreadable ones are both reported.
    const auto a = readFile(before);
    const auto b = readFile(after);
    if (!a || !b) return 2;
    const std::string difference = convert::packageDifference(*a, *b, after, kinds);
    if (!difference.empty()) {
        std::cerr << before << " and " << after << " differ in " << difference << "\n";
        return 1;
    }
    std::cout << before << " (" << a->size() << " bytes) and " << after << " (" << b->size()
              << " bytes) load to the same package\n";
    return 0;
}

using Rewrite = convert::Conversion (*)(std::string_view, const std::string&,
                                        const runtime::KindCatalog&);

// True means that the file needs no more work, so one left as it is counts as success.
bool rewriteFile(const std::string& path, Rewrite rewrite, const runtime::KindCatalog& kinds) {
    const auto text = readFile(path);
    if (!text) return false;
    const convert::Conversion result = rewrite(*text, path, kinds);
    switch (result.outcome) {
        case convert::Conversion::Outcome::Failed:
            std::cerr << result.error << "\n";
            return false;
        case convert::Conversion::Outcome::AlreadyCurrent:
            std::cout << path << ": already written so, left as it is\n";
            return true;
        case convert::Conversion::Outcome::Converted:
            break;
    }
    // Opening truncates the file, so it waits until the whole text is read and converted; a failed
    // conversion has returned by now and leaves the file as it was.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << result.text;
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    std::cout << path << ": " << text->size() << " -> " << result.text.size() << " bytes\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: convert_package Game<k>.json ...\n"
                     "       convert_package --shorten Game<k>.json ...\n"
                     "       convert_package --compare OLD.json NEW.json\n";
        return 2;
    }
    const runtime::KindRegistry kinds = app::gameKinds();
    // The string_view makes == compare the text; on two char pointers it would compare addresses.
    if (std::string_view(argv[1]) == "--compare") {
        if (argc != 4) {
            std::cerr << "usage: convert_package --compare OLD.json NEW.json\n";
            return 2;
        }
        return compareFiles(argv[2], argv[3], kinds);
    }
    const bool shorten = std::string_view(argv[1]) == "--shorten";
    // Both functions share one signature, so a single loop serves either mode.
    const Rewrite rewrite = shorten ? &convert::shortenPackage : &convert::convertPackage;
    bool ok = true;
    // rewriteFile stands left of && so that it runs for each file even after a failure; one
    // failure still makes the exit status 1.
    for (int i = shorten ? 2 : 1; i < argc; ++i) ok = rewriteFile(argv[i], rewrite, kinds) && ok;
    return ok ? 0 : 1;
}
