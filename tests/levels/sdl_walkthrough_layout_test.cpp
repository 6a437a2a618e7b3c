#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/kinds_catalog.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/text_cache.h"
#include "runtime/package/package_loader.h"

namespace {

// The advertising banner covers the top 50 units of the stage in the middle.
constexpr double kBannerBottom = 50;
// The renderer's margin between a text field's box and its text.
constexpr double kGutter = 2;

struct LevelCase {
    std::string folder;
    std::string package;
};

void PrintTo(const LevelCase& level, std::ostream* out) {
    *out << level.folder << "/" << level.package;
}

// Every levels/*/Game*.json, found when the tests run.
std::vector<LevelCase> shippedLevels() {
    std::vector<LevelCase> levels;
    for (const auto& folder :
         std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / "levels")) {
        if (!folder.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("Game") && file.path().extension() == ".json")
                levels.push_back({folder.path().filename().string(), name});
        }
    }
    std::sort(levels.begin(), levels.end(),
              [](const LevelCase& a, const LevelCase& b) { return a.folder < b.folder; });
    return levels;
}

const runtime::Element* walkPanel(const runtime::LevelPackage& package) {
    for (const runtime::InterfaceObject& object : package.interfaceObjects)
        if (object.element.name == "walk") return &object.element;
    return nullptr;
}

class WalkthroughLayout : public ::testing::TestWithParam<LevelCase> {};

// The panel scrolls its content by the content's height minus the window's: so the content's
// box holds the whole text, laid out as the renderer lays it out at the design size, with no
// more than a line of blank below it, and the text begins below the banner.
TEST_P(WalkthroughLayout, TheWholeTextShowsWithinTheScrollRange) {
    const std::filesystem::path file =
        std::filesystem::path(GAME_SOURCE_DIR) / "levels" / GetParam().folder / GetParam().package;
    const runtime::KindRegistry kinds = app::gameKinds();
    const runtime::LoadResult loaded = runtime::loadPackageFile(file, kinds);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message();
    const runtime::Element* panel = walkPanel(loaded.package());
    ASSERT_NE(panel, nullptr);
    const runtime::Element* content = panel->find("content");
    const runtime::Element* window = panel->find("window");
    ASSERT_TRUE(content && content->text && window && !window->looks.empty());

    platform::RecordingLogger log;
    const platform::SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const platform::SdlPtr<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
    platform::TextCache texts(target.get(), log);
    const runtime::TextLook& look = *content->text;
    platform::TextRequest request{loaded.package().walkthrough,
                                  static_cast<int>(std::lround(look.size)),
                                  look.color,
                                  look.bold,
                                  look.align,
                                  static_cast<int>(look.box.width - 2 * kGutter)};
    const platform::RenderedText* rendered = texts.get(request);
    ASSERT_NE(rendered, nullptr) << (log.lines.empty() ? "" : log.lines[0]);

    const double needed = rendered->height + 2 * kGutter;
    const double line = look.size * 1.25;
    EXPECT_GE(look.box.height, needed) << "the last lines are cut off; the text needs " << needed;
    EXPECT_LE(look.box.height, needed + line)
        << "the scroll runs into blank space; the text needs " << needed;
    const platform::Rect windowBox = window->looks.front().box;
    EXPECT_GE(window->y + windowBox.y, kBannerBottom) << "the first line lies under the banner";
    EXPECT_DOUBLE_EQ(content->y + look.box.y, window->y + windowBox.y)
        << "the text starts at the window's top";
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkthroughLayout, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& info) { return info.param.folder; });

}  // namespace
