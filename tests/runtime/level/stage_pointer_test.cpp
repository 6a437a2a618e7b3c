/*
 * Checks the press ripple and the zone state that the stage pointer keeps. start() adds a ripple
 * clip and connects the press handler itself, because the plain fixture does not run the level
 * set-up that would do so. One test presses the real stage, while the zone table calls the
 * pointer's methods directly, so that the pointer height and the press flag can be chosen freely.
 */
#include "runtime/level/stage_pointer.h"

#include "tests/runtime/level/level_fixture.h"

namespace {

using namespace platform;
using runtime::StagePointer;
using runtime::Variant;

struct PointerFixture : runtime::testing::LevelFixture {
    StagePointer* pointer = nullptr;
    std::shared_ptr<Clip> ripple;

    void start(Variant variant) {
        build(variant);
        ripple = box("effect_mc", {-10, -10, 20, 20});
        ripple->setTotalFrames(14);
        ripple->setFrameScript(1, [r = ripple.get()] {
            r->stop();
            // The ripple appears right under the pointer, so it must not take mouse input, or it
            // would catch presses meant for what lies below.
            r->setMouseEnabled(false);
            r->setMouseChildren(false);
        });
        ripple->setFrameScript(14, [r = ripple.get()] { r->stop(); });
        level->addChild(ripple);
        ripple->enterFirstFrame();
        pointer = &level->pointer();
        pointer->reset();
        host.stage().addListener(EventType::Press, "stag_press_fun",
                                 [this](const Event& e) { pointer->stag_press_fun(e); });
    }
};

TEST_F(PointerFixture, ArrowVariantRipplesAtEveryPressEvenWithInputOff) {
    start(Variant::Arrow);
    level->mouse_disable_fun();
    // The ripple has finished on frame 14 when the second press comes, so that press also shows
    // that it starts over from frame 2.
    for (Point at : {Point{100, 100}, Point{300, 450}}) {
        host.press(at);
        host.release(at);
        EXPECT_EQ(ripple->currentFrame(), 2);
        EXPECT_DOUBLE_EQ(ripple->x(), at.x);
        host.advance(1000);
        EXPECT_EQ(ripple->currentFrame(), 14);
    }
}

TEST_F(PointerFixture, TabBarZoneStateFollowsItsTransitionTable) {
    start(Variant::TabBar);
    struct Step {
        const char* event;
        double y;
        bool pressInProgress;
        int zoneAfter;
    };
    // From zone 1 a frame at y 400 gives 3 and a drag gives 4. Moving up to 200 in mid-drag keeps
    // 4, the release falls back to 3, and the next frame at 200 returns to 1. The last row shows
    // that a release low on the stage leaves 3 as it is.
    const Step steps[] = {
        {"press", 100, false, 2},   {"frame", 100, false, 2},   {"press", 100, false, 2},
        {"release", 100, false, 1}, {"frame", 400, false, 3},   {"drag", 400, true, 4},
        {"frame", 200, true, 4},    {"release", 200, false, 3}, {"frame", 200, false, 1},
        {"press", 100, false, 2},   {"frame", 420, false, 3},   {"release", 420, false, 3},
    };
    int step = 0;
    for (const Step& s : steps) {
        const std::string event = s.event;
        if (event == "press")
            pointer->stag_press_fun({EventType::Press, nullptr, nullptr, {10, s.y}});
        if (event == "frame") pointer->updateZone({10, s.y}, s.pressInProgress);
        if (event == "drag") pointer->dragStarted();
        if (event == "release") pointer->released();
        // Steps are counted from 0 in the failure message.
        EXPECT_EQ(pointer->zone(), s.zoneAfter) << "step " << step;
        ++step;
    }
}

TEST_F(PointerFixture, NoRippleOnceTheLevelHasEnded) {
    start(Variant::TabBar);
    // The level ends before the first press, so the ripple has to stay on its rest frame and the
    // zone unchanged.
    level->gover_fun();
    host.press({100, 100});
    EXPECT_EQ(ripple->currentFrame(), 1);
    EXPECT_EQ(pointer->zone(), 1);
}

}  // namespace
