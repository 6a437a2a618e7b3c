// Converts level packages to format 2 in place: convert_package levels/*/Game*.json
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/kinds_catalog.h"
#include "tools/convert_package/convert_package.h"

namespace {

bool convertFile(const std::string& path, const runtime::KindCatalog& kinds) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be opened\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    const convert::Conversion result = convert::convertPackage(text.str(), path, kinds);
    switch (result.outcome) {
        case convert::Conversion::Outcome::Failed:
            std::cerr << result.error << "\n";
            return false;
        case convert::Conversion::Outcome::AlreadyCurrent:
            std::cout << path << ": already format 2, left as it is\n";
            return true;
        case convert::Conversion::Outcome::Converted:
            break;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << result.text;
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    std::cout << path << ": " << text.str().size() << " -> " << result.text.size() << " bytes\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: convert_package Game<k>.json ...\n";
        return 2;
    }
    const runtime::KindRegistry kinds = app::gameKinds();
    bool ok = true;
    for (int i = 1; i < argc; ++i) ok = convertFile(argv[i], kinds) && ok;
    return ok ? 0 : 1;
}
