/*
 * Checks that unloading a level handle ends what was started through it on the shared engine, and
 * nothing else. Each test registers work through the handle or directly on the engine, unloads or
 * deregisters, then moves the clock or presses the stage to see which callbacks still run. The
 * fixture keeps its own pointers to the level's objects, so they outlive the unload and can be
 * inspected.
 */
#include "shell/level_handle.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "platform/sound/sound.h"

namespace shell {
namespace {

class LevelHandleTest : public ::testing::Test {
protected:
    LevelHandleTest() {
        // This box spans 800 by 480 from the root's origin, so the presses at (10, 10) fall inside
        // it.
        root->look().shape = platform::Shape::Rectangle;
        root->look().box = {0, 0, 800, 480};
        root->addChild(piece);
        engine.stage().addChild(root);
    }
    void advance(platform::Millis ms) { engine.advanceTo(engine.now() + ms); }

    // Members are destroyed in reverse order, so the handle goes first, while the engine, sound
    // and device it was given still exist.
    platform::RecordingLogger logger;
    platform::Engine engine{logger};
    platform::RecordingSound sound;
    platform::RecordingDevice device{logger};
    std::shared_ptr<platform::Container> root = std::make_shared<platform::Container>("level");
    platform::DisplayPtr piece = std::make_shared<platform::DisplayObject>("piece");
    LevelHandle handle{LevelServices{engine, sound, device}, root};
};

TEST_F(LevelHandleTest, UnloadEndsTimersTweensAndStageHandlersAtOnce) {
    int runs = 0;
    handle.timers().every(100, [&] { ++runs; });
    handle.timers().after(50, [&] { ++runs; });
    handle.tweens().to(
        piece,
        {1000, platform::Easing::Linear, {{platform::TweenProperty::X, 500}}, std::nullopt, [&] {
             ++runs;
         }});
    handle.listenOnStage(platform::EventType::EnterFrame, "frame",
                         [&](const platform::Event&) { ++runs; });
    // By 200 ms the 50 ms timer is due and the 1000 ms tween is still under way, so unload meets a
    // running tween.
    advance(200);
    ASSERT_GT(runs, 0);
    const double x = piece->x();

    handle.unload();
    const int runsAtUnload = runs;
    advance(2000);
    EXPECT_EQ(runs, runsAtUnload);
    EXPECT_EQ(piece->x(), x);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
    // The exact list also shows that unload stops the sounds once, not twice.
    EXPECT_EQ(sound.played, std::vector<std::string>{"<stop all>"});
}

TEST_F(LevelHandleTest, UnloadLeavesOtherStageHandlersWithTheSameKey) {
    int levelRuns = 0, otherRuns = 0;
    handle.listenOnStage(platform::EventType::Press, "press",
                         [&](const platform::Event&) { ++levelRuns; });
    // Same event type and key as the level's handler: a removal that went by these two alone would
    // take this one as well.
    engine.stage().addListener(platform::EventType::Press, "press",
                               [&](const platform::Event&) { ++otherRuns; });
    handle.unload();
    engine.press({10, 10});
    EXPECT_EQ(levelRuns, 0);
    EXPECT_EQ(otherRuns, 1);
}

TEST_F(LevelHandleTest, UnloadStopsADragOfTheLevelOnly) {
    // The fixture still owns the piece, so the drag can't end merely because its object was
    // destroyed.
    engine.stage().startDrag(*piece);
    handle.unload();
    EXPECT_EQ(engine.stage().dragged(), nullptr) << "even while something still holds the piece";

    LevelHandle other{LevelServices{engine, sound, device},
                      std::make_shared<platform::Container>("other level")};
    // The piece isn't under the other level's root, so that level's unload must leave this drag
    // alone.
    engine.stage().startDrag(*piece);
    other.unload();
    EXPECT_EQ(engine.stage().dragged(), piece.get());
}

TEST_F(LevelHandleTest, AStageHandlerTheLevelRemovedStaysRemoved) {
    int runs = 0;
    handle.listenOnStage(platform::EventType::Press, "press",
                         [&](const platform::Event&) { ++runs; });
    handle.stopListeningOnStage(platform::EventType::Press, "press");
    engine.press({10, 10});
    EXPECT_EQ(runs, 0);
    // Zero runs alone could also mean that the press reached nobody, so the registration is
    // checked as well.
    EXPECT_FALSE(engine.stage().hasListeners(platform::EventType::Press));
}

}  // namespace
}  // namespace shell
