#include "runtime/level/level_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/host/headless_host.h"
#include "runtime/package/package_loader.h"
#include "tests/runtime/package/fixture_catalog.h"

namespace {

using namespace platform;

// Just enough of an ItemHolder to take part in a play: it offers its item on its first frame.
std::shared_ptr<Clip> stubHolder(const runtime::KindBuild& build) {
    auto holder = std::make_shared<Clip>(build.element.name);
    for (const runtime::Element& child : build.element.children) holder->placeChild(build.buildChild(child));
    runtime::LevelOperations* level = &build.level;
    const std::string item = build.element.params.at("item").get<std::string>();
    Clip* raw = holder.get();
    holder->setFrameScript(1, [level, raw, item] {
        raw->stop();
        if (DisplayObject* offered = raw->childByName(item)) level->add_list_fun(*offered);
    });
    return holder;
}

struct BuiltLevelFixture : ::testing::Test {
    RecordingLogger logger;
    HeadlessHost host{logger};
    runtime::KindRegistry kinds;
    std::shared_ptr<runtime::SceneTimeline> level;

    void SetUp() override {
        kinds.add("ItemHolder", nullptr, stubHolder);
        for (const char* plain : {"WheelLock", "DropTarget", "CollectionBoard"})
            kinds.add(plain, nullptr, [](const runtime::KindBuild& build) {
                auto clip = std::make_shared<Clip>(build.element.name);
                for (const runtime::Element& child : build.element.children)
                    clip->placeChild(build.buildChild(child));
                return clip;
            });
        std::ifstream file(std::string(GAME_SOURCE_DIR) + "/tests/runtime/package/fixtures/arrow.json");
        std::stringstream text;
        text << file.rdbuf();
        runtime::testing::FixtureCatalog catalog;
        runtime::LoadResult loaded = runtime::loadPackageText(text.str(), "arrow.json", catalog);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message();
        auto package = std::make_shared<runtime::LevelPackage>(std::move(loaded.package()));
        runtime::LevelContext context{host.engine().scheduler(), host.engine().tweener(), host.sound(),
                                      host.device(), logger, "https://example.org/store"};
        level = runtime::buildLevel(package, kinds, context);
        host.stage().addChild(level);
        level->enterFirstFrame();
    }

    void tapNamed(const std::string& path) {
        DisplayObject* object = level->instance(path);
        ASSERT_NE(object, nullptr) << path;
        host.tap(object->stageBounds().centre());
    }

    bool shown(const std::string& path) const {
        DisplayObject* object = level->instance(path);
        return object && object->visible();
    }
};

TEST_F(BuiltLevelFixture, TitleSetUpAndTheRoomRowComeFromThePackage) {
    EXPECT_EQ(level->currentLabel(), "start");
    EXPECT_NE(level->instance("title_art"), nullptr);
    host.advance(1);
    tapNamed("playbtn");
    EXPECT_EQ(level->currentLabel(), "p1");
    host.advance(1);
    EXPECT_FALSE(shown("left_btn"));
    EXPECT_TRUE(shown("right_btn"));
    EXPECT_FALSE(shown("back_btn"));
    tapNamed("right_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
    EXPECT_TRUE(shown("left_btn"));
    EXPECT_FALSE(shown("right_btn"));
    tapNamed("left_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
}

TEST_F(BuiltLevelFixture, HotspotOpensItsZoomViewWhoseItemsGoToTheBarAndBackReturns) {
    host.advance(1);
    tapNamed("playbtn");
    host.advance(1);
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_TRUE(level->Var().flag("code_52")) << "the view sets its clue flag on entry";
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_DOUBLE_EQ(level->Var().number("cframe1"), 14);
    tapNamed("holder1.coin1");
    EXPECT_TRUE(level->Var().flag("coin1Taken"));
    host.advance(600);
    ASSERT_EQ(level->bar().items().size(), 1u);
    EXPECT_EQ(level->bar().items()[0]->name(), "coin1");
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3") << "the room armed its hotspot again";
    EXPECT_FALSE(shown("holder1.coin1")) << "a taken item is not offered again";
}

TEST_F(BuiltLevelFixture, InterfaceObjectsLieAboveTheSceneAndTheBlackOverlayOnTop) {
    host.advance(1);
    tapNamed("playbtn");
    const auto& children = level->children();
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.back()->name(), "black_mc");
    EXPECT_EQ(children.front()->name(), "pMc1");
    EXPECT_EQ(level->instance("black_mc")->alpha(), 0);
    host.advance(1);
    tapNamed("pMc1");
    EXPECT_EQ(level->currentLabel(), "p3") << "the black overlay lets presses through";
}

}  // namespace
