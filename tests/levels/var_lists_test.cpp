// Every level's loaded `Var` holds exactly the fields its list names, whatever the package
// writes itself and whatever the loader derives. One list per level, one name a line, in
// tests/levels/var_lists/Game<k>.txt; a level without a list is not compared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/kinds_catalog.h"
#include "runtime/package/package_loader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = GAME_SOURCE_DIR;

std::vector<std::string> listed(const fs::path& list) {
    std::ifstream file(list);
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

// The package whose file name the list carries, in whichever level folder it stands.
fs::path packageFor(const fs::path& list) {
    const std::string file = list.stem().string() + ".json";
    for (const fs::directory_entry& level : fs::directory_iterator(kSource / "levels"))
        if (fs::exists(level.path() / file)) return level.path() / file;
    return {};
}

std::vector<fs::path> lists() {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(kSource / "tests/levels/var_lists"))
        if (entry.path().extension() == ".txt") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(VarLists, EveryLevelsVarHoldsExactlyTheListedFields) {
    const runtime::KindRegistry kinds = app::gameKinds();
    ASSERT_FALSE(lists().empty());
    for (const fs::path& list : lists()) {
        SCOPED_TRACE(list.filename().string());
        const fs::path package = packageFor(list);
        ASSERT_FALSE(package.empty()) << "no level package for this list";
        const runtime::LoadResult result = runtime::loadPackageFile(package, kinds);
        ASSERT_TRUE(result.ok()) << result.error().message();
        std::vector<std::string> loaded;
        for (const runtime::VarField& field : result.package().var) loaded.push_back(field.name);
        EXPECT_THAT(loaded, ::testing::UnorderedElementsAreArray(listed(list)));
    }
}

}  // namespace
