// Every level places the touch ripple in one of its two forms: frame 1 (the rest before the
// first press) and frame N (where it stops) show nothing, so no mark stays on the screen;
// between them a ring grows and fades.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/kinds_catalog.h"
#include "runtime/package/interface_table.h"
#include "runtime/package/package_loader.h"

namespace {

namespace fs = std::filesystem;

const runtime::Element* rippleOf(const runtime::LevelPackage& package) {
    for (const runtime::InterfaceObject& object : package.interfaceObjects)
        if (object.element.name == "effect_mc") return &object.element;
    return nullptr;
}

TEST(RippleForms, EveryLevelPlacesOneFormWhoseEndsShowNothing) {
    const std::map<std::string, std::size_t> known{{"Game1.json", 14}, {"Game2.json", 17}};
    const runtime::KindRegistry kinds = app::gameKinds();
    for (const fs::directory_entry& level :
         fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "levels")) {
        if (!level.is_directory()) continue;  // the art direction beside the levels
        for (const fs::directory_entry& file : fs::directory_iterator(level.path())) {
            const std::string name = file.path().filename().string();
            if (name.rfind("Game", 0) != 0 || file.path().extension() != ".json") continue;
            SCOPED_TRACE(name);
            const runtime::LoadResult result = runtime::loadPackageFile(file.path(), kinds);
            ASSERT_TRUE(result.ok()) << result.error().message();
            const runtime::Element* ripple = rippleOf(result.package());
            ASSERT_NE(ripple, nullptr);
            const std::vector<platform::Look>& frames = ripple->looks;
            EXPECT_TRUE(runtime::isRippleForm(frames.size())) << frames.size() << " frames";
            if (known.count(name)) {
                EXPECT_EQ(frames.size(), known.at(name));
            }
            ASSERT_GE(frames.size(), 3u);
            EXPECT_FALSE(frames.front().hasArea());
            EXPECT_FALSE(frames.back().hasArea());
            for (std::size_t k = 1; k + 1 < frames.size(); ++k) {
                EXPECT_EQ(frames[k].shape, platform::Shape::Ellipse) << "frame " << k + 1;
                EXPECT_GT(frames[k].outlineWidth, 0) << "frame " << k + 1;
                if (k < 2) continue;
                EXPECT_GT(frames[k].box.width, frames[k - 1].box.width) << "frame " << k + 1;
                EXPECT_LT(frames[k].outline.a, frames[k - 1].outline.a) << "frame " << k + 1;
            }
        }
    }
}

}  // namespace
