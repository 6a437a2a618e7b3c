/*
 * Checks which objects hear that the pointer came over them or left them, and in what order. The
 * fixture lets the panel, its two children and the lone box write to one list, so a single
 * comparison covers both the events and their sequence. The table cases bring the pointer to a
 * starting point, clear the list, act once and compare. The separate tests cover an object that
 * moves under a resting pointer and the hand cursor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::container;

// Each point lies well inside its box or clear of them all, so no case depends on how an edge is
// treated.
constexpr Point kOnA{25, 25};
constexpr Point kOnB{75, 25};
constexpr Point kOnLone{325, 25};
constexpr Point kOnNothing{600, 400};

// stage > panel > {a, b} side by side, and "lone" apart; each notes its over and out.
class Hover : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    std::shared_ptr<Container> panel = container("panel");
    DisplayPtr lone = box("lone", {300, 0, 50, 50});
    std::vector<std::string> heard;

    // The tree has to be built first, since the loop looks up "a" and "b" by name. The handlers
    // hold plain pointers to the nodes; the fixture's own members and the panel keep those nodes
    // alive.
    void SetUp() override {
        panel->addChild(box("a", {0, 0, 50, 50}));
        panel->addChild(box("b", {50, 0, 50, 50}));
        stage.addChild(panel);
        stage.addChild(lone);
        // The list type is spelled out because panel.get() and lone.get() are pointers of
        // different types, from which a plain braced list cannot be deduced.
        for (DisplayObject* node : std::initializer_list<DisplayObject*>{
                 panel.get(), panel->childByName("a"), panel->childByName("b"), lone.get()}) {
            node->addListener(EventType::PointerOver, "note", [this, node](const Event&) {
                heard.push_back(node->name() + " over");
            });
            node->addListener(EventType::PointerOut, "note", [this, node](const Event&) {
                heard.push_back(node->name() + " out");
            });
        }
    }
};

struct HoverCase {
    const char* what;
    Point from;
    std::function<void(Stage&)> then;
    std::vector<std::string> heard;
};

void PrintTo(const HoverCase& c, std::ostream* os) {
    *os << c.what;
}

// Joins the scene of the Hover fixture with gtest's parameter access, so SetUp runs afresh for
// each case.
class HoverMoves : public Hover, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverMoves, FireOverAndOutWithRollOverSemantics) {
    stage.pointerMove(GetParam().from);
    // Drops what the move to the starting point caused, so only the step under test is compared.
    heard.clear();
    GetParam().then(stage);
    EXPECT_EQ(heard, GetParam().heard);
}

// Entering goes from the outside in, "panel over" before "a over", and leaving from the inside
// out. Between siblings the panel hears nothing, as the pointer is still within it. A press counts
// as a move too: pressing on the lone box from "a" gives the outs and the over with no pointerMove
// before it.
INSTANTIATE_TEST_SUITE_P(
    Moves, HoverMoves,
    ::testing::Values(
        HoverCase{"into a child",
                  kOnNothing,
                  [](Stage& s) { s.pointerMove(kOnA); },
                  {"panel over", "a over"}},
        HoverCase{
            "between siblings", kOnA, [](Stage& s) { s.pointerMove(kOnB); }, {"a out", "b over"}},
        HoverCase{"within one child",
                  kOnA,
                  [](Stage& s) {
                      s.pointerMove({30, 30});
                  },
                  {}},
        HoverCase{"out to nothing",
                  kOnB,
                  [](Stage& s) { s.pointerMove(kOnNothing); },
                  {"b out", "panel out"}},
        HoverCase{"across to another object",
                  kOnA,
                  [](Stage& s) { s.pointerMove(kOnLone); },
                  {"a out", "panel out", "lone over"}},
        HoverCase{"off the stage", kOnA, [](Stage& s) { s.pointerLeft(); }, {"a out", "panel out"}},
        HoverCase{"pressed down elsewhere",
                  kOnA,
                  [](Stage& s) { s.pointerDown(kOnLone); },
                  {"a out", "panel out", "lone over"}}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Hover, ObjectMovingAwayUnderAStillPointerGetsItsOutAtTheFrame) {
    stage.pointerMove(kOnLone);
    heard.clear();
    // The box now covers x 200..250 while the pointer rests at 325. No pointer call follows, so
    // the frame tick has to find the change.
    lone->setX(200);
    stage.tickFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"lone out"}));
}

TEST_F(Hover, HandCursorShowsOverAnObjectThatAsksForIt) {
    lone->setHandCursor(true);
    // Object "a" never asked for the hand, so hovering alone must not turn it on. Leaving the
    // stage must clear it again, although the last object under the pointer still asks for it.
    stage.pointerMove(kOnA);
    EXPECT_FALSE(stage.wantsHandCursor());
    stage.pointerMove(kOnLone);
    EXPECT_TRUE(stage.wantsHandCursor());
    stage.pointerLeft();
    EXPECT_FALSE(stage.wantsHandCursor());
}

}  // namespace
}  // namespace platform
