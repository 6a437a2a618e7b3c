/*
 * Checks how items are offered, taken into the inventory bar and hidden afterwards, and how a door
 * opens and stays open. The tests create clips in the fixture's scene, offer them through the
 * level and tap them. The outcome is read from the flags in the level's store, the recorded sounds
 * and the clips themselves. A revisit is imitated with a second clip of the same name, since the
 * flags outlast the clip.
 */
#include "runtime/level/pickup.h"

#include "runtime/level/inventory_bar.h"
#include "tests/runtime/level/level_fixture.h"

namespace {

using namespace platform;
using runtime::Variant;

struct PickupFixture : runtime::testing::LevelFixture {
    // Both pointers point into the current level and do not own it, so they are valid only until
    // the next build(); start() sets them again.
    runtime::InventoryBar* bar = nullptr;
    runtime::SceneTimeline* pickup = nullptr;

    void start(Variant variant, std::vector<runtime::Shadow> shadows = {}) {
        runtime::LevelSettings settings;
        settings.shadows = std::move(shadows);
        build(variant, settings);
        // The flag names are derived from the clip or door name: knife gives knifeTaken and door1
        // gives door1_open. They have to be declared before an offer reads them.
        for (const char* flag : {"knifeTaken", "buggTaken", "door1_open"})
            level->Var().declare(flag, runtime::FieldType::Boolean, false);
        bar = &level->bar();
        bar->reset();
        pickup = level.get();
    }

    void tapOn(DisplayObject& object) { host.tap(object.stageBounds().centre()); }

    // A door clip resting on frame 1, opening over frames 2-4, labelled "end" on 5.
    std::shared_ptr<Clip> door() {
        auto made = box("door", {0, 0, 60, 100});
        made->setTotalFrames(5);
        made->addLabel(5, "end");
        // The scripts hold a raw pointer because a shared one would make the clip own itself and
        // never be freed.
        made->setFrameScript(1, [d = made.get()] { d->stop(); });
        made->setFrameScript(5, [d = made.get()] { d->stop(); });
        scene->addChild(made);
        made->enterFirstFrame();
        return made;
    }
};

TEST_F(PickupFixture, HandCursorOnOfferedItemsDependsOnTheVariant) {
    for (auto [variant, cursor] :
         {std::pair{Variant::Arrow, false}, std::pair{Variant::TabBar, true},
          std::pair{Variant::ArrowList, true}}) {
        start(variant);
        auto knife = item("knife");
        pickup->add_list_fun(*knife);
        EXPECT_EQ(knife->handCursor(), cursor);
    }
}

TEST_F(PickupFixture, TakingPlaysClickThenCollectAndSetsTheFlagAtOnce) {
    start(Variant::Arrow);
    auto knife = item("knife");
    pickup->add_list_fun(*knife);
    tapOn(*knife);
    EXPECT_TRUE(level->Var().flag("knifeTaken"));
    EXPECT_EQ(host.sound().played, std::vector<std::string>{"click"});
    // The click sounds within the tap and the collect sound follows by 50 ms; the item is checked
    // in the bar at 551 ms.
    host.advance(50);
    EXPECT_EQ(host.sound().played, (std::vector<std::string>{"click", "collect"}));
    host.advance(501);
    EXPECT_TRUE(bar->isListed(*knife));
}

TEST_F(PickupFixture, ATakenItemIsHiddenAndAnItemInTheBarIsNotOfferedAgain) {
    start(Variant::TabBar);
    auto knife = item("knife");
    pickup->add_list_fun(*knife);
    tapOn(*knife);
    host.advance(600);
    pickup->add_list_fun(*knife);
    EXPECT_TRUE(knife->visible()) << "the offer leaves an item in the bar alone";
    EXPECT_FALSE(knife->hasListener(EventType::Press, "taken_fun"));

    // This clip shares the name but is not the one in the bar, so the knifeTaken flag decides and
    // the clip is hidden without a press handler.
    auto again = item("knife", 100, 100);
    pickup->add_list_fun(*again);
    EXPECT_FALSE(again->visible());
    EXPECT_FALSE(again->hasListener(EventType::Press, "taken_fun"));
}

TEST_F(PickupFixture, DoorOpensOnceFromTheFrameAfterItsRestAndLaterShowsItsRestLabel) {
    start(Variant::Arrow);
    auto closed = door();
    pickup->doors_open_fun(*closed, *closed, "door1", "end");
    EXPECT_TRUE(closed->handCursor());
    tapOn(*closed);
    EXPECT_TRUE(level->Var().flag("door1_open"));
    EXPECT_EQ(closed->currentFrame(), 2);
    EXPECT_TRUE(closed->isPlaying());
    // Half a second is enough to play frames 2 to 5, where the script on the labelled frame stops
    // the clip.
    host.advance(500);
    EXPECT_EQ(closed->currentLabel(), "end");
    EXPECT_EQ(host.sound().played, std::vector<std::string>{"click"});

    scene->removeChild(closed.get());
    auto revisited = door();
    // With door1_open already set, the call sends the new clip straight to its end label and adds
    // no press handler.
    pickup->doors_open_fun(*revisited, *revisited, "door1", "end");
    EXPECT_EQ(revisited->currentLabel(), "end");
    EXPECT_FALSE(revisited->hasListener(EventType::Press, "dopen_fun"));
}

TEST_F(PickupFixture, ShadowHidesTheHoldersShadowWithTheItem) {
    start(Variant::TabBar, {runtime::Shadow{"bugg", "bugg_mc", "shad"}});
    auto holder = std::make_shared<Container>("bugg_mc");
    auto shadow = box("shad", {0, 0, 10, 10});
    // The shadow lies at the holder's origin, far from the tap at 300, 200, so it disappears
    // because the item was taken and not because it was hit.
    holder->addChild(shadow);
    auto bugg = box("bugg", {-20, -20, 40, 40});
    bugg->setPosition(300, 200);
    holder->addChild(bugg);
    level->addChild(holder);
    pickup->add_list_fun(*bugg);
    tapOn(*bugg);
    EXPECT_FALSE(shadow->visible());
}

}  // namespace
