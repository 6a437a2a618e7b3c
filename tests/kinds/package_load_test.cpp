/*
 * Loads a fixture package with the registered kinds and builds its instances against a fake level,
 * then alters one field at a time and expects the loader to refuse the package with the path of
 * that field. The kinds have to be registered before loading, since the loader is handed them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fake_level.h"
#include "kinds/register_kinds.h"
#include "runtime/kinds/element_builder.h"
#include "runtime/package/package_loader.h"

namespace kinds::testing {
namespace {

std::string fixtureText() {
    const std::filesystem::path path =
        std::filesystem::path(GAME_SOURCE_DIR) / "tests/kinds/fixtures/every_kind.json";
    // A file that cannot be opened yields empty text, not an exception here.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PackageWithEveryKind : public ::testing::Test {
  protected:
    PackageWithEveryKind() { registerKinds(kinds); }

    runtime::KindRegistry kinds;
};

TEST_F(PackageWithEveryKind, LoadsWithTheRegisteredKindsAndBuildsEveryInstance) {
    const runtime::LoadResult result = runtime::loadPackageText(fixtureText(), "Game1.json", kinds);
    // Ends the test on a failed load, before the package is read from the result.
    ASSERT_TRUE(result.ok()) << result.error().message();
    FakeLevel level;
    for (const runtime::Instance& instance : result.package().instances) {
        EXPECT_NE(runtime::buildElement(instance.element, kinds, level), nullptr)
            << instance.element.kind << " " << instance.element.name;
    }
}

TEST_F(PackageWithEveryKind, NamesTheFileAndTheFieldOfAFaultyInstance) {
    nlohmann::json package = nlohmann::json::parse(fixtureText());
    package["instances"][3]["params"]["answer"][1] = 5;
    // Indexes count from 0, so answer[1] belongs to the second wheel, b2; 5 is one past its last
    // face, 4.
    const runtime::LoadResult result =
        runtime::loadPackageText(package.dump(), "Game1.json", kinds);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(),
              "Game1.json: instances[3].params.answer[1]: wheel b2 has faces 1 to 4");
}

TEST_F(PackageWithEveryKind, RefusesAnInstanceWhoseFlagTheStoreLacks) {
    // Instances are addressed by position, so reordering the fixture file would move the fault to
    // another instance.
    nlohmann::json package = nlohmann::json::parse(fixtureText());
    package["instances"][6]["params"]["door"] = "door2";
    const runtime::LoadResult result =
        runtime::loadPackageText(package.dump(), "Game1.json", kinds);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().path, "instances[6].params.door");
}

}  // namespace
}  // namespace kinds::testing
