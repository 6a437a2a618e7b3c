/*
 * Feeds pointer positions into a small stage tree and checks which nodes hear which event, and in
 * what order. An event starts at the object under the pointer and climbs through its parents to
 * the stage, and each node's listener adds a line to one shared list. Further tests change the
 * tree from inside a listener, to pin which nodes still hear the event and which objects stay
 * alive until it ends.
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

// With outer at (10, 10), the first point lies on the button, which is 100 by 100. The second is
// 20 units in from the left edge of the other box, which starts at 300, and the third lies beyond
// both.
constexpr Point kOnButton{20, 20};
constexpr Point kOnOther{320, 20};
constexpr Point kOnNothing{600, 400};

// stage > outer > inner > button, and a separate "other" box; every node notes each event it
// gets as "<node> <event> <target>".
class Dispatch : public ::testing::Test {
protected:
    RecordingLogger logger;
    Stage stage{logger};
    std::shared_ptr<Container> outer = container("outer", {10, 10});
    std::shared_ptr<Container> inner = container("inner");
    DisplayPtr button = box("button", {0, 0, 100, 100});
    DisplayPtr other = box("other", {300, 0, 100, 100});
    std::vector<std::string> heard;

    void SetUp() override {
        inner->addChild(button);
        outer->addChild(inner);
        stage.addChild(outer);
        stage.addChild(other);
        for (DisplayObject* node : std::initializer_list<DisplayObject*>{
                 button.get(), inner.get(), outer.get(), other.get(), &stage})
            listenTo(*node);
    }

    void listenTo(DisplayObject& node) {
        for (EventType type : {EventType::Press, EventType::Release, EventType::Click,
                               EventType::PointerMove, EventType::PointerLeftStage}) {
            // The target stays the same all the way up, while currentTarget has to be the node
            // whose listener is running. Capturing the node by reference lets the listener check
            // this, so the node must outlive the event.
            node.addListener(type, "note", [this, &node](const Event& e) {
                EXPECT_EQ(e.currentTarget, &node);
                heard.push_back(node.name() + " " + eventTypeName(e.type) + " " + e.target->name());
            });
        }
    }

    // The lines one event leaves on its way up from the button: along("press", "button") gives
    // "button press button", "inner press button", "outer press button" and "stage press button".
    std::vector<std::string> along(const std::string& event, const std::string& target) {
        // The brackets build a std::string first; two plain character pointers could not be added.
        const auto line = [&](const char* node) { return node + (" " + event) + " " + target; };
        return {line("button"), line("inner"), line("outer"), line("stage")};
    }
};

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(Dispatch, TapGoesUpThePathWithTheWholeReleaseBeforeTheClick) {
    stage.pointerDown(kOnButton);
    stage.pointerUp(kOnButton);
    // Twelve lines compared in order, so a click heard by the button before the stage has its
    // release would fail.
    EXPECT_EQ(heard, joined({along("press", "button"), along("release", "button"),
                             along("click", "button")}));
}

TEST_F(Dispatch, MoveGoesUpThePath) {
    stage.pointerMove(kOnButton);
    EXPECT_EQ(heard, along("pointer move", "button"));
}

// movesThenUp needs at least one point: its last one is moved to and is also where the pointer is
// released.
struct TapCase {
    const char* what;
    Point down;
    std::vector<Point> movesThenUp;
    std::vector<std::string> clicks;
};

// gtest finds this by the type's namespace, so it must stay beside the struct; otherwise a failure
// would show raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.what;
}

// Dispatch is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ClickRule : public Dispatch, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ClickRule, ClickNeedsDownAndUpOnTheSameObject) {
    stage.pointerDown(GetParam().down);
    for (Point p : GetParam().movesThenUp) stage.pointerMove(p);
    stage.pointerUp(GetParam().movesThenUp.back());
    std::vector<std::string> clicks;
    for (const std::string& line : heard)
        if (line.find(" click ") != std::string::npos) clicks.push_back(line);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ClickRule,
    ::testing::Values(
        TapCase{"same object",
                kOnButton,
                {kOnButton},
                {"button click button", "inner click button", "outer click button",
                 "stage click button"}},
        TapCase{"away and back",
                kOnButton,
                {kOnOther, kOnButton},
                {"button click button", "inner click button", "outer click button",
                 "stage click button"}},
        TapCase{"down on one up on another", kOnButton, {kOnOther}, {}},
        TapCase{"down on nothing up on an object", kOnNothing, {kOnOther}, {}},
        TapCase{"down and up on the bare stage", kOnNothing, {kOnNothing}, {"stage click stage"}}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in these names, so "away and back"
        // becomes "awayandback".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Dispatch, ReleaseAnywhereReachesTheStage) {
    stage.pointerDown(kOnButton);
    heard.clear();
    stage.pointerUp(kOnNothing);
    // The release is aimed at what lies under the pointer now, not at the button that took the
    // press. The objects differ, so no click follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"stage release stage"}));
}

TEST_F(Dispatch, PointerLeavingTheStageGoesToTheStage) {
    stage.pointerMove(kOnButton);
    heard.clear();
    stage.pointerLeft();
    // The event's own name ends in "stage", so the line reads as node "stage", event "pointer left
    // stage", target "stage".
    EXPECT_EQ(heard, (std::vector<std::string>{"stage pointer left stage stage"}));
    EXPECT_FALSE(stage.pointerInside());
}

TEST_F(Dispatch, ObjectRemovedByAnEarlierHandlerIsSkippedAndTheStageStillHears) {
    // Taking outer away cuts off inner as well while the press is on its way up, so neither notes
    // it.
    button->addListener(EventType::Press, "remove outer",
                        [this](const Event&) { stage.removeChild(outer.get()); });
    stage.pointerDown(kOnButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"button press button", "stage press button"}));
}

TEST(DispatchLifetime, TargetThatRemovesItselfLivesUntilTheStageHasHeard) {
    RecordingLogger logger;
    Stage stage(logger);
    {
        // Once this block ends the test holds no pointer of its own, so the removal inside the
        // listener would destroy the object unless the dispatch keeps it alive.
        DisplayPtr lone = box("lone", {0, 0, 50, 50});
        lone->addListener(EventType::Press, "leave",
                          [&stage](const Event& e) { stage.removeChild(e.target); });
        stage.addChild(lone);
    }
    std::string heardTarget;
    stage.addListener(EventType::Press, "note",
                      [&](const Event& e) { heardTarget = e.target->name(); });

    stage.pointerDown({10, 10});

    EXPECT_EQ(heardTarget, "lone");
    EXPECT_EQ(stage.numChildren(), 0u);
}

// A close button that drops the panel it sits on: the button is still held while the stage
// ends the click, and must not lead back to the panel that is gone.
TEST(DispatchLifetime, AClickThatDropsTheTargetsParentLeavesTheTargetWithoutOne) {
    RecordingLogger logger;
    Stage stage(logger);
    DisplayPtr button = box("button", {0, 0, 50, 50});
    // Only watches the panel. The test keeps the button but not the panel, so removing the panel
    // has to free it and clear the button's link to it.
    std::weak_ptr<DisplayObject> panelLeft;
    {
        auto panel = container("panel");
        panel->addChild(button);
        stage.addChild(panel);
        panelLeft = panel;
    }
    button->addListener(EventType::Click, "close",
                        [&stage](const Event& e) { stage.removeChild(e.target->parent()); });

    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});

    EXPECT_TRUE(panelLeft.expired());
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(button->stage(), nullptr);
}

TEST_F(Dispatch, PathIsFixedWhenDispatchStarts) {
    auto elsewhere = container("elsewhere");
    // The new parent listens too, so a path worked out again after the move would show up as a
    // line from "elsewhere" and lose those of inner and outer.
    listenTo(*elsewhere);
    stage.addChild(elsewhere);
    button->addListener(EventType::Press, "move away",
                        [&](const Event&) { reparent(*button, *elsewhere); });
    stage.pointerDown(kOnButton);
    EXPECT_EQ(heard, along("press", "button"));
}

TEST_F(Dispatch, OnlyOnePointerIsFollowed) {
    stage.pointerDown(kOnButton);
    int hoverChanges = 0;
    // Added after the first press, so hover changes caused by that press are not counted.
    other->addListener(EventType::PointerOver, "note", [&](const Event&) { ++hoverChanges; });
    button->addListener(EventType::PointerOut, "note", [&](const Event&) { ++hoverChanges; });

    // No release came before this, so the press must leave the target, the hover state and the
    // pointer's position as the first one set them.
    stage.pointerDown(kOnOther);

    EXPECT_EQ(heard, along("press", "button"));
    EXPECT_EQ(hoverChanges, 0);
    EXPECT_EQ(stage.pointer().x, kOnButton.x);
    EXPECT_TRUE(stage.isPointerDown());
}

}  // namespace
}  // namespace platform
