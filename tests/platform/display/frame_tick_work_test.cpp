// The frame tick visits only the parts of the tree that play or listen for frames; these pin
// that it still finds every one of them, however the tree changed since the last tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/log/logger.h"
#include "scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;
using testing::container;

// A stage with two stopped branches; `clock` is a three-frame clip deep in the first one,
// `ear` an object beside it that may listen for frames.
struct Tree {
    RecordingLogger logger;
    Stage stage{logger};
    std::shared_ptr<Container> left = container("left");
    std::shared_ptr<Container> right = container("right");
    ClipPtr holder = clip("holder", 2);
    ClipPtr clock = clip("clock", 3);
    DisplayPtr ear = box("ear", {0, 0, 4, 4});
    int framesHeard = 0;

    // Both clips are stopped after entering their first frame, so a tick changes nothing until a
    // case does. Stopping holder also keeps its own timeline still, which leaves clock as the only
    // clip that can move.
    Tree() {
        stage.addChild(left);
        stage.addChild(right);
        left->addChild(holder);
        holder->enterFirstFrame();
        holder->stop();
        holder->addChild(clock);
        clock->enterFirstFrame();
        clock->stop();
        left->addChild(ear);
    }
    // The key is fixed, so calling this twice still leaves one listener, which a single removal
    // takes away.
    void listen() {
        ear->addListener(EventType::EnterFrame, "count", [this](const Event&) { ++framesHeard; });
    }
    // Whether a tick advanced the clock and whether the ear heard it.
    std::pair<bool, bool> tick() {
        // Compares before and after, so the result speaks of this tick alone. With three frames, a
        // clip set playing at frame 2 moves to 3 and so counts as advanced.
        const int frame = clock->currentFrame();
        const int heard = framesHeard;
        stage.tickFrame();
        return {clock->currentFrame() != frame, framesHeard != heard};
    }
};

// The change runs on a tree that has already had one idle tick; the two flags are what the next
// tick must report.
struct WorkCase {
    const char* what;
    std::function<void(Tree&)> change;
    bool clockAdvances;
    bool earHears;
};

void PrintTo(const WorkCase& c, std::ostream* os) {
    *os << c.what;
}

class FrameWork : public ::testing::TestWithParam<WorkCase> {};

TEST_P(FrameWork, TheTickFindsWhatPlaysAndListensWhereverItIs) {
    Tree tree;
    // This tick lets the stage find that no branch needs work. The change that follows has to undo
    // that finding, or the second tick would pass the branch by.
    EXPECT_EQ(tree.tick(), std::make_pair(false, false)) << "nothing plays or listens yet";
    GetParam().change(tree);
    EXPECT_EQ(tree.tick(), std::make_pair(GetParam().clockAdvances, GetParam().earHears));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameWork,
    ::testing::Values(
        WorkCase{"play deep inside", [](Tree& t) { t.clock->play(); }, true, false},
        WorkCase{"play then stop", [](Tree& t) { t.clock->play(), t.clock->stop(); }, false, false},
        WorkCase{"goto and play", [](Tree& t) { t.clock->gotoAndPlay(2); }, true, false},
        WorkCase{"playing clip moved to the other branch",
                 [](Tree& t) {
                     t.clock->play();
                     // The right branch was empty until now, so the tick must learn that it holds
                     // something that plays.
                     t.right->addChild(t.clock);
                 },
                 true, false},
        WorkCase{"playing clip taken off the stage",
                 [](Tree& t) {
                     t.clock->play();
                     // The tree keeps its own pointer, so the clip lives on and is still set to
                     // play, but a tick that starts from the stage no longer reaches it.
                     t.holder->removeChild(t.clock.get());
                 },
                 false, false},
        WorkCase{"branch taken off, played, put back",
                 [](Tree& t) {
                     // Playing and listening begin while the branch is detached and cannot be
                     // reported to the stage then, so putting the branch back has to bring both
                     // along.
                     t.stage.removeChild(t.left.get());
                     t.clock->play();
                     t.listen();
                     t.stage.addChild(t.left);
                 },
                 true, true},
        WorkCase{"branch put back after its clip stopped again",
                 [](Tree& t) {
                     t.clock->play();
                     t.stage.removeChild(t.left.get());
                     // The reverse case: the branch left with a playing clip and returns with a
                     // stopped one, so what counts is its state on return.
                     t.clock->stop();
                     t.stage.addChild(t.left);
                 },
                 false, false},
        WorkCase{"listener added", [](Tree& t) { t.listen(); }, false, true},
        WorkCase{"listener added and removed",
                 [](Tree& t) {
                     t.listen();
                     t.ear->removeListener(EventType::EnterFrame, "count");
                 },
                 false, false},
        WorkCase{"listener added twice and removed once",
                 [](Tree& t) {
                     t.listen();
                     t.listen();
                     t.ear->removeListener(EventType::EnterFrame, "count");
                 },
                 false, false},
        WorkCase{"every listener removed",
                 [](Tree& t) {
                     t.listen();
                     t.ear->removeAllListeners();
                 },
                 false, false},
        WorkCase{
            "a press listener only",
            [](Tree& t) { t.ear->addListener(EventType::Press, "press", [](const Event&) {}); },
            false, false}),
    [](const auto& info) {
        // Commas go as well as blanks, as gtest accepts neither: "play then stop" becomes
        // "playthenstop".
        std::string name = info.param.what;
        std::erase(name, ' ');
        std::erase(name, ',');
        return name;
    });

TEST(FrameWork, AListenerThatRemovesItselfHearsOnceAndAPlayStartedInATickCountsNextTick) {
    Tree tree;
    int heard = 0;
    tree.ear->addListener(EventType::EnterFrame, "once", [&](const Event&) {
        ++heard;
        // Removes the very listener that is running, so the dispatch has to cope with a list that
        // shrinks during the call.
        tree.ear->removeListener(EventType::EnterFrame, "once");
        // Clips have already advanced in this tick, so the clock stays at 1 and takes its first
        // step, to 2, in the next one.
        tree.clock->play();
    });
    tree.stage.tickFrame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(tree.clock->currentFrame(), 1) << "clips advance before the frame event";
    tree.stage.tickFrame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(tree.clock->currentFrame(), 2);
}

TEST(FrameWork, AClipBuiltPlayingByATimelineAdvancesAndStopsWhenItsSpanEnds) {
    Tree tree;
    // Gives frame 2 of the holder a child that frame 1 lacks. Going to frame 2 builds it, so the
    // lookup by name must come after that.
    tree.holder->place(2, 2, [] { return clip("spinner", 4); });
    tree.holder->gotoAndStop(2);
    auto* spinner = tree.holder->childByName("spinner")->asClip();
    tree.stage.tickFrame();
    // The holder is stopped but the new clip is not, so one tick takes it from frame 1 to 2.
    EXPECT_EQ(spinner->currentFrame(), 2);
    // Keeps the clip alive when the holder leaves frame 2; without it the plain pointer read below
    // could point to a destroyed object.
    const DisplayPtr kept = spinner->self();
    tree.holder->gotoAndStop(1);
    tree.stage.tickFrame();
    EXPECT_EQ(spinner->currentFrame(), 2) << "off the stage with its span";
}

}  // namespace
}  // namespace platform
