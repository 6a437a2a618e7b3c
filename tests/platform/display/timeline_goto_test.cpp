/*
 * Checks how a clip moves along its frames: by ticks, by single steps and by jumps to a number or
 * a label, and which scripts, children and looks come with each frame. In the fixture each frame's
 * script notes its number, so the journal shows the frames entered since the clip was put on the
 * stage. Later tests use clips without a stage for labels and looks, and one uses an engine to set
 * a jump against a timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/host/engine.h"
#include "platform/log/logger.h"
#include "platform/timing/scheduler.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;
using testing::Journal;

// Every frame's script notes the frame number.
ClipPtr notingEveryFrame(Journal& journal, int frames) {
    // The scripts keep a pointer to the journal, which therefore has to outlive the clip's use.
    ClipPtr made = clip("timeline", frames);
    for (int frame = 1; frame <= frames; ++frame)
        made->setFrameScript(frame, journal.note(std::to_string(frame)));
    return made;
}

class Timeline : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    Journal journal;
    // Needs the journal above it to be built already, so the order of these members matters.
    ClipPtr timeline = notingEveryFrame(journal, 3);

    // Children have to be placed before this call if frame 1 is to show them. Entering runs the
    // script of frame 1, and the clear drops that "1", so tests see only what they cause
    // themselves.
    void enter() {
        stage.addChild(timeline);
        timeline->enterFirstFrame();
        journal.entries.clear();
    }
};

TEST_F(Timeline, GotoTheFrameShownRunsNothingAndKeepsItsChildren) {
    timeline->place(2, 2, [] { return box("child", {0, 0, 10, 10}); });
    enter();
    timeline->gotoAndStop(2);
    const DisplayObject* child = timeline->childByName("child");

    // The clip already shows frame 2. Running the frame again would add a second "2" to the
    // journal, and rebuilding its children would change the pointer taken above.
    timeline->gotoAndStop(2);
    timeline->gotoAndPlay(2);

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"2"}));
    EXPECT_EQ(timeline->childByName("child"), child);
}

TEST_F(Timeline, PlayingPastTheLastFrameWrapsToFrameOneAndRunsItsScript) {
    // Every object built stays alive here, so a fresh one can never reuse the old address.
    std::vector<DisplayPtr> built;
    // Placed on frame 1 only, so the child goes when frame 2 is shown and has to be built anew
    // after the wrap.
    timeline->place(1, 1, [&built] {
        built.push_back(box("first-frame child", {0, 0, 10, 10}));
        return built.back();
    });
    enter();
    const DisplayObject* before = timeline->childByName("first-frame child");

    // Three ticks lead from frame 1 to 2, to 3 and back to 1.
    for (int tick = 0; tick < 3; ++tick) stage.tickFrame();

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(timeline->currentFrame(), 1);
    EXPECT_TRUE(timeline->isPlaying());
    const DisplayObject* after = timeline->childByName("first-frame child");
    // Has to come first: a missing child would be a null pointer, which also differs from the old
    // address and would pass the next check.
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
}

TEST_F(Timeline, StoppedClipStaysOnItsFrame) {
    enter();
    timeline->stop();
    stage.tickFrame();
    EXPECT_EQ(timeline->currentFrame(), 1);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(Timeline, StepPastEitherEndStaysPut) {
    enter();
    timeline->gotoAndStop(3);
    // Steps do not wrap as playing does. At either end the clip stays on its frame and the script
    // is not run again, so the journal holds only the two jumps.
    timeline->nextFrame();
    EXPECT_EQ(timeline->currentFrame(), 3);
    timeline->gotoAndStop(1);
    timeline->prevFrame();
    EXPECT_EQ(timeline->currentFrame(), 1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"3", "1"}));
}

TEST_F(Timeline, StepStopsPlaying) {
    enter();
    timeline->nextFrame();
    // The step left the clip on frame 2 but stopped, so this tick must not carry it on to 3.
    stage.tickFrame();
    EXPECT_EQ(timeline->currentFrame(), 2);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST(ClipLabels, CurrentLabelIsTheFramesOrTheNearestBefore) {
    ClipPtr labelled = clip("labelled", 6);
    labelled->addLabel(2, "two");
    labelled->addLabel(4, "four");
    labelled->addLabel(5, "five");
    labelled->enterFirstFrame();
    // Entry frame - 1 belongs to each frame. Frame 3 has no label and takes "two" from frame 2;
    // frame 1 comes before the first label and gives an empty text.
    const std::vector<std::string> expected = {"", "two", "two", "four", "five", "five"};
    for (int frame = 1; frame <= 6; ++frame) {
        labelled->gotoAndStop(frame);
        EXPECT_EQ(labelled->currentLabel(), expected[static_cast<std::size_t>(frame - 1)])
            << "frame " << frame;
    }
}

TEST(ClipLabels, GotoALabelJumpsToItsFrame) {
    ClipPtr labelled = clip("labelled", 4);
    labelled->addLabel(3, "three");
    labelled->enterFirstFrame();

    EXPECT_TRUE(labelled->gotoAndPlay("three"));
    EXPECT_EQ(labelled->currentFrame(), 3);
    EXPECT_TRUE(labelled->isPlaying());
    // Moves off frame 3, so that the second jump by label has to move the clip and not merely stop
    // it.
    labelled->gotoAndStop(1);
    EXPECT_TRUE(labelled->gotoAndStop("three"));
    EXPECT_EQ(labelled->currentFrame(), 3);
    EXPECT_FALSE(labelled->isPlaying());
}

TEST_F(Timeline, GotoAMissingLabelIsLoggedAndChangesNothing) {
    timeline->setName("door");
    enter();
    // Leaves the clip stopped on a frame other than the first, so a failed jump that went back to
    // the start or began to play would be noticed.
    timeline->gotoAndStop(2);
    journal.entries.clear();

    EXPECT_FALSE(timeline->gotoAndStop("nowhere"));
    EXPECT_FALSE(timeline->gotoAndPlay("nowhere"));

    EXPECT_EQ(timeline->currentFrame(), 2);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(journal.entries.empty());
    // One line for each failed call, and the checks below look for the clip's name as well as the
    // label in the log.
    ASSERT_EQ(logger.lines.size(), 2u);
    EXPECT_TRUE(logger.contains("door"));
    EXPECT_TRUE(logger.contains("nowhere"));
}

TEST(ClipLabels, GotoAMissingLabelOffTheStageIsHarmless) {
    // Belongs to no stage, and the test has no logger at all, so the failed jump must cope without
    // one.
    ClipPtr loose = clip("loose", 2);
    loose->enterFirstFrame();
    EXPECT_FALSE(loose->gotoAndStop("nowhere"));
    EXPECT_EQ(loose->currentFrame(), 1);
}

TEST(SynchronousJump, JumpFromAScriptCompletesBeforeAnyTimer) {
    RecordingLogger logger;
    Engine engine(logger);
    // Declared after the engine, so it is destroyed before the engine whose scheduler it was
    // given.
    TimerScope timers(engine.scheduler());
    Journal journal;
    ClipPtr scenes = notingEveryFrame(journal, 3);
    Clip* self = scenes.get();
    // Replaces the script that would have noted "2", which is why that number is absent from the
    // expected list.
    scenes->setFrameScript(2, [&] {
        timers.after(0, journal.note("timer"));
        // The jump happens inside this call: the script of frame 3 notes its number before the
        // next line notes "after jump".
        self->gotoAndStop(3);
        journal.entries.push_back("after jump");
    });
    engine.stage().addChild(scenes);
    scenes->enterFirstFrame();

    scenes->gotoAndStop(2);
    // Time does not move, yet a timer with a delay of 0 is due. It runs only here, although it was
    // set before the jump.
    engine.advanceTo(engine.now());

    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1", "3", "after jump", "timer"}));
}

}  // namespace
}  // namespace platform

namespace {

TEST(ClipFrameLooks, EachFrameShowsItsLookAndLaterFramesKeepTheLast) {
    auto clip = std::make_shared<platform::Clip>("wheel", 4);
    // Two looks for four frames: frames 3 and 4 have none of their own and go on showing the
    // second.
    std::vector<platform::Look> looks(2);
    looks[0].caption = "1";
    looks[1].caption = "2";
    clip->setFrameLooks(looks);
    clip->enterFirstFrame();
    EXPECT_EQ(clip->look().caption, "1");
    const struct {
        int frame;
        const char* caption;
    } cases[] = {{2, "2"}, {4, "2"}, {1, "1"}};
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->look().caption, c.caption) << c.frame;
    }
}

}  // namespace

namespace {

// Clips built from one element show one list of looks; a change made to one clip's look
// stays with that clip until its next frame shows the shared look again.
TEST(ClipFrameLooks, AChangeToASharedLookStaysWithTheClipThatMadeIt) {
    std::vector<platform::Look> looks(2);
    looks[0].caption = "1";
    looks[1].caption = "2";
    const auto shared = std::make_shared<const std::vector<platform::Look>>(looks);
    auto changed = std::make_shared<platform::Clip>("changed", 2);
    auto other = std::make_shared<platform::Clip>("other", 2);
    // Both clips get the same list and not copies of it, so a write through one clip's look has to
    // make a copy before changing anything.
    changed->setFrameLooks(shared);
    other->setFrameLooks(shared);
    changed->enterFirstFrame();
    other->enterFirstFrame();

    changed->look().caption = "mine";
    EXPECT_EQ(changed->look().caption, "mine");
    EXPECT_EQ(other->look().caption, "1");
    EXPECT_EQ((*shared)[0].caption, "1");
    // The detour is needed because a jump to the frame already shown does nothing; only entering
    // frame 1 again brings back the shared look.
    changed->gotoAndStop(2);
    changed->gotoAndStop(1);
    EXPECT_EQ(changed->look().caption, "1");
}

TEST(ObjectLooks, EachObjectChangesOnlyItsOwnLook) {
    platform::DisplayObject first("first");
    platform::DisplayObject second("second");
    // Giving the shape alone is enough for the object to have an area of its own.
    first.look().shape = platform::Shape::Ellipse;
    EXPECT_EQ(second.look().shape, platform::Shape::None);
    EXPECT_TRUE(first.hasOwnArea());
    EXPECT_FALSE(second.hasOwnArea());
    // Made after the change to the first object, so it would show if that change had leaked into
    // the look that new objects start with.
    platform::DisplayObject third("third");
    EXPECT_EQ(third.look(), platform::Look{});
}

}  // namespace
