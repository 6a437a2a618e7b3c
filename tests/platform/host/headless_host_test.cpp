/*
 * Drives the engine without a window, to check that frames follow game time and that pointer calls
 * reach the stage. Time moves only when a test calls advance, so frame counts can be compared
 * exactly. The pointer tests listen on the stage itself, where events aimed at its children arrive
 * too, and write down each event's type, target and position.
 */
#include "platform/host/headless_host.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;

struct AdvanceCase {
    const char* what;
    std::vector<Millis> steps;
    // Frames run in total once all steps are done, not per step.
    long long frames;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << c.what;
}

class HeadlessAdvance : public ::testing::TestWithParam<AdvanceCase> {};

// Frame n is due n * 1000 / 24 ms from the start, rounded down: frame 1 at 41 ms, so 40 runs
// nothing and 40 + 1 runs one.
TEST_P(HeadlessAdvance, RunsTwentyFourFramesASecond) {
    RecordingLogger logger;
    HeadlessHost host(logger);
    Millis total = 0;
    for (Millis step : GetParam().steps) {
        host.advance(step);
        total += step;
    }
    EXPECT_EQ(host.engine().frameCount(), GetParam().frames);
    // The clock moves by the full step even when no frame falls due.
    EXPECT_EQ(host.engine().now(), total);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeadlessAdvance,
                         ::testing::Values(AdvanceCase{"nothing yet", {40}, 0},
                                           AdvanceCase{"first frame", {frameTime(1)}, 1},
                                           AdvanceCase{"split first frame", {40, 1}, 1},
                                           AdvanceCase{"half a second", {500}, 12},
                                           AdvanceCase{"one second", {1000}, 24},
                                           AdvanceCase{
                                               "three seconds in pieces", {1000, 999, 1001}, 72},
                                           AdvanceCase{"zero", {0}, 0}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

// Each due time has to be worked out from the start. Adding up a rounded 41 ms per frame would
// give 243 frames in ten seconds instead of 240.
TEST(HeadlessAdvance, MillisecondStepsDoNotDrift) {
    RecordingLogger logger;
    HeadlessHost host(logger);
    for (int ms = 0; ms < 10000; ++ms) host.advance(1);
    EXPECT_EQ(host.engine().frameCount(), 240);
    EXPECT_EQ(kFramesPerSecond, 24);
    EXPECT_EQ(frameTime(240), 10000);
}

class HeadlessPointer : public ::testing::Test {
protected:
    RecordingLogger logger;
    HeadlessHost host{logger};
    std::vector<std::string> heard;
    int redraws = 0;

    void SetUp() override {
        // The box covers 700 to 800 across and 380 to 480 down, so it reaches the bottom right
        // corner of the stage.
        host.stage().addChild(box("button", {0, 0, 100, 100}, {700, 380}));
        for (EventType type : {EventType::Press, EventType::PointerMove, EventType::Release,
                               EventType::Click, EventType::PointerLeftStage}) {
            host.stage().addListener(type, "note", [this](const Event& e) {
                // The target is the object under the pointer, even though the listener sits on the
                // stage. The casts cut coordinates to whole numbers for comparing as text.
                heard.push_back(std::string(eventTypeName(e.type)) + " " + e.target->name() + " " +
                                std::to_string(static_cast<int>(e.stagePoint.x)) + "," +
                                std::to_string(static_cast<int>(e.stagePoint.y)));
            });
        }
        host.engine().setRedraw([this] { ++redraws; });
    }
};

TEST_F(HeadlessPointer, EventsArriveAtStageCoordinatesEachFollowedByARedraw) {
    host.move({750, 400});
    host.press({750, 400});
    host.move({10, 20});
    // The press was on the button and the release is not, so no click is expected. Leaving then
    // reports the last known position, 10,20.
    host.release({10, 20});
    host.leave();

    EXPECT_EQ(heard,
              (std::vector<std::string>{"pointer move button 750,400", "press button 750,400",
                                        "pointer move stage 10,20", "release stage 10,20",
                                        "pointer left stage stage 10,20"}));
    EXPECT_EQ(redraws, 5);
}

TEST_F(HeadlessPointer, TapIsAPressAndReleaseAtOnePoint) {
    // The last whole point inside both the button and the stage. The click has to come after the
    // release.
    host.tap({799, 479});
    EXPECT_EQ(heard, (std::vector<std::string>{"press button 799,479", "release button 799,479",
                                               "click button 799,479"}));
    EXPECT_FALSE(host.stage().isPointerDown());
}

}  // namespace
}  // namespace platform
