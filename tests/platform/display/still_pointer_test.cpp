// Under a pointer that does not move, the stage may keep its last hit test and hover only
// while nothing that decides what lies there has changed; each change below must be seen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/log/logger.h"
#include "scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;
using testing::container;

// Inside both "under" and "over", so whichever of them is on top and takes input is the target.
constexpr Point kPointer{25, 25};

// stage > group > {under, over}, both covering the pointer; `over` is a two-frame clip whose
// second frame has no art.
struct StillPointer {
    RecordingLogger logger;
    Stage stage{logger};
    std::shared_ptr<Container> group = container("group");
    DisplayPtr under = box("under", {0, 0, 50, 50});
    ClipPtr over = clip("over", 2);
    std::vector<std::string> heard;

    StillPointer() {
        // The second look keeps its default shape, which is what leaves frame 2 without art.
        std::vector<Look> looks(2);
        looks[0].shape = Shape::Rectangle;
        looks[0].box = {0, 0, 50, 50};
        over->setFrameLooks(looks);
        // Comes after the looks are set, so that the clip shows the first of them.
        over->enterFirstFrame();
        // Without this the clip would play on to its empty second frame at the next tick, and
        // "under" would become the target in the cases that expect no change.
        over->stop();
        group->addChild(under);
        // Added last and therefore on top; this makes "over" the starting target.
        group->addChild(over);
        stage.addChild(group);
        // The cast gives both list entries the same pointer type. The handlers keep a pointer to
        // this scene, so it must not be moved or copied once built.
        for (DisplayObject* node : {under.get(), static_cast<DisplayObject*>(over.get())})
            node->addListener(EventType::PointerOver, "note",
                              [this, node](const Event&) { heard.push_back(node->name()); });
        // Puts the pointer in place and enters "over". Clearing the notes afterwards leaves only
        // what a later change causes.
        stage.pointerMove(kPointer);
        heard.clear();
    }
};

struct StillCase {
    // Serves as the printed description and, without its spaces, as the name of the test.
    const char* what;
    std::function<void(StillPointer&)> change;
    const char* target;  // what a press at the pointer finds afterwards
};

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << c.what;
}

class StillPointerChange : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillPointerChange, TheNextTickAndPressSeeIt) {
    StillPointer scene;
    // More than a check of the scene: it makes the stage work out the target before the change, so
    // a kept answer that is now stale would show up below.
    ASSERT_EQ(scene.stage.targetAt(kPointer), scene.over.get());
    GetParam().change(scene);
    // No pointer call is made after the change, so the refresh has to come from the tick alone.
    scene.stage.tickFrame();
    const std::string target = GetParam().target;
    EXPECT_EQ(scene.stage.targetAt(kPointer)->name(), target);
    // Only the two note their pointer over; the one that was under the pointer all along
    // is not entered again.
    const std::vector<std::string> overs =
        target == "under" ? std::vector<std::string>{"under"} : std::vector<std::string>{};
    // "cover" has no listener, so a new target of that name leaves the list empty, just as an
    // unchanged "over" does.
    EXPECT_EQ(scene.heard, overs) << "the tick's hover refresh";
}

// Each row changes one kind of thing that decides the hit: visibility, transform, input switches,
// art, frame, order or membership. The first row changes nothing and shows that a tick alone
// enters no object.
INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointerChange,
    ::testing::Values(
        StillCase{"nothing", [](StillPointer&) {}, "over"},
        StillCase{"hidden", [](StillPointer& s) { s.over->setVisible(false); }, "under"},
        StillCase{"moved away", [](StillPointer& s) { s.over->setX(100); }, "under"},
        StillCase{"moved with its group",
                  [](StillPointer& s) {
                      // The group moves by 200 and both children by -200, so "over" covers 0..50
                      // on the stage as before. The local values all changed, yet the pointer must
                      // not be seen as entering it again.
                      s.group->setPosition(200, 0);
                      s.under->setX(-200);
                      s.over->setX(-200);
                  },
                  "over"},
        StillCase{"scaled to nothing", [](StillPointer& s) { s.over->setScaleY(0); }, "under"},
        StillCase{"rotated off", [](StillPointer& s) { s.over->setRotation(180); }, "under"},
        StillCase{"input off",
                  [](StillPointer& s) {
                      // With both switches off the clip drops out altogether. With its own switch
                      // alone, its art could still count for the group.
                      s.over->setMouseEnabled(false);
                      s.over->setMouseChildren(false);
                  },
                  "under"},
        StillCase{"art changed",
                  [](StillPointer& s) {
                      // The art is changed through the reference that look() returns, with no
                      // setter called, and this has to be noticed as well. The new box covers
                      // 30..35, so the pointer at 25 misses it.
                      s.over->look().box = {30, 30, 5, 5};
                  },
                  "under"},
        StillCase{"frame without art", [](StillPointer& s) { s.over->gotoAndStop(2); }, "under"},
        StillCase{"taken away", [](StillPointer& s) { s.group->removeChild(s.over.get()); },
                  "under"},
        StillCase{"put beneath", [](StillPointer& s) { s.group->setChildIndex(s.over.get(), 0); },
                  "under"},
        StillCase{"covered",
                  [](StillPointer& s) {
                      // Goes on top of "over" within the same group, although nothing about "over"
                      // itself has changed.
                      s.group->addChild(box("cover", {0, 0, 50, 50}));
                  },
                  "cover"},
        StillCase{"covered off the stage first",
                  [](StillPointer& s) {
                      // The cover joins its holder while that is still off the stage, so the stage
                      // can learn of it only when the whole branch is added.
                      auto holder = container("holder");
                      holder->addChild(box("cover", {0, 0, 50, 50}));
                      s.stage.addChild(holder);
                  },
                  "cover"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST(StillPointer, ANewTargetIsEnteredOnceAndNotAgainOnLaterTicks) {
    StillPointer scene;
    scene.over->setVisible(false);
    scene.stage.tickFrame();
    // The second tick finds the same target as the first. Entering "under" again would put a
    // second note in the list.
    scene.stage.tickFrame();
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"under"}));
}

}  // namespace
}  // namespace platform
