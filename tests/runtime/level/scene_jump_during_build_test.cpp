#include "runtime/level/tab_bar_navigation.h"
#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;
using runtime::TabBarNavigation;

// The Doll level's room lock stands in a view of room 1. Once its code is solved, its first
// frame goes to its end frame at once, and the end frame opens tab 2 and, while the room has
// never been shown, shows the room: a scene jump made while the view is still being built,
// before the clips placed after the lock have run their first frames.
struct SceneJumpDuringBuild : runtime::testing::BuiltLevelFixture {
    std::vector<std::string> firstFrames;

    // The room lock reduced to what its end frame does to the level.
    static DisplayPtr roomLock(const runtime::KindBuild& build) {
        auto lock = std::make_shared<Clip>(build.element.name, 2);
        for (const runtime::Element& child : build.element.children)
            lock->placeChild(build.buildChild(child));
        runtime::LevelOperations* level = &build.level;
        const std::string solved(build.element.params.root().find("solved")->string());
        Clip* raw = lock.get();
        lock->setFrameScript(1, [raw, level, solved] {
            raw->stop();
            if (level->Var().flag(solved)) raw->gotoAndStop(2);
        });
        lock->setFrameScript(2, [raw, level] {
            raw->stop();
            level->unlockRoomTab(2);
            if (!level->Var().flag("p2Reached")) level->gotoScene("p2");
        });
        return lock;
    }

    void SetUp() override {
        load("tab_bar_view_lists.json", [](runtime::LevelPackage& package) {
            // A holder placed in the lock's view after the lock.
            runtime::Instance holder = package.instances.front();
            holder.element.name = "holder3";
            holder.scenes = {"p3"};
            package.instances.push_back(holder);
        });
        kinds.add("WheelLock", nullptr, roomLock);
        kinds.add("ItemHolder", nullptr, [this](const runtime::KindBuild& build) {
            auto clip = std::make_shared<Clip>(build.element.name);
            Clip* raw = clip.get();
            clip->setFrameScript(1, [this, raw] {
                raw->stop();
                firstFrames.push_back(raw->name());
            });
            return clip;
        });
        play();
    }

    DisplayObject& tab(int k) const { return *named("bgs" + std::to_string(k)); }
    int tabFrame(int k) const { return tab(k).asClip()->currentFrame(); }
    bool takesInput(int k) const { return tab(k).mouseEnabled() && tab(k).mouseChildren(); }
    double thumbAlpha(int k) const { return named("bgs" + std::to_string(k) + ".mc")->alpha(); }
    const std::vector<int>& blockArr() const {
        return static_cast<TabBarNavigation&>(level->navigation()).blockArr;
    }
};

TEST_F(SceneJumpDuringBuild, ASolvedRoomLockShowsTheRoomInPlaceOfItsView) {
    level->Var().setFlag("lockOpen1", true);  // solved through the other lock of its code
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p2");
    EXPECT_TRUE(level->Var().flag("colorSeen")) << "the view's own entry steps ran first";
    EXPECT_TRUE(level->Var().flag("p2Reached"));
    for (const char* left : {"lock1", "wood1", "holder3", "pMc3"})
        EXPECT_EQ(named(left), nullptr) << left << " of the left view";
    EXPECT_TRUE(firstFrames.empty()) << "a clip of the left view ran its first frame";
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_EQ(blockArr(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tabFrame(2), TabBarNavigation::Normal);
    EXPECT_DOUBLE_EQ(thumbAlpha(2), 0.3) << "room 2 is current";
    EXPECT_FALSE(takesInput(2));
    EXPECT_TRUE(takesInput(1));
    EXPECT_DOUBLE_EQ(thumbAlpha(1), 1);
}

TEST_F(SceneJumpDuringBuild, TheRoomShownByTheJumpWorksAsIfEnteredByItsTab) {
    level->Var().setFlag("lockOpen1", true);
    tapNamed("pMc3");
    host.advance(1000);
    EXPECT_EQ(level->currentLabel(), "p2");
    tapNamed("pMc5");
    EXPECT_EQ(level->currentLabel(), "p5") << "the room's hotspots are armed";
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"holder2"}));
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p2");
    tapNamed("bgs1");
    EXPECT_EQ(level->currentLabel(), "p1");
    tapNamed("bgs2");
    EXPECT_EQ(level->currentLabel(), "p2");
}

TEST_F(SceneJumpDuringBuild, OnceTheRoomWasShownTheViewBuildsInFull) {
    level->Var().setFlag("lockOpen1", true);
    tapNamed("pMc3");
    tapNamed("bgs1");
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_NE(named("lock1"), nullptr);
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"holder3"}));
    EXPECT_TRUE(shown("back_btn"));
}

TEST_F(SceneJumpDuringBuild, AnUnsolvedLockLeavesTheViewAndTheTabAlone) {
    tapNamed("pMc3");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"holder3"}));
    EXPECT_EQ(tabFrame(2), TabBarNavigation::Locked);
    EXPECT_FALSE(takesInput(2));
}

}  // namespace
