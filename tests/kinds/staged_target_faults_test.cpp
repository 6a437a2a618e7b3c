/*
 * Tests the limits of the StagedTarget kind, first as data and then as a running clip. The fault
 * suite lays a change over a two-stage target, or swaps its whole list of stages, and expects the
 * validator to report one problem at an exact path. The edge tests enter a target with some done
 * flags already set, which decides the frame it rests on, and then check its children, its flags
 * and the calls it made.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::HasSubstr;

// The light target: a drop on frame 1, then a tap on `temp` at "p1" (13), "end" on 22.
json lightTarget(const json& changes = json::object(), const json& stages = nullptr) {
    // The first stage has no wait because it rests on frame 1. With the last wait on 13, end may
    // be 14 at the lowest; 22 leaves a stretch after the tap to play.
    json params = {{"stages", json::array({{{"event", "drop"}, {"item", "light"}},
                                           {{"wait", 13},
                                            {"label", "p1"},
                                            {"event", "tap"},
                                            {"child", "temp"},
                                            {"flag", "tempclick"}}})},
                   {"end", 22},
                   {"end_action", {{"do", "add_list_fun"}, {"item", "key"}}}};
    // A given list replaces the stages whole, so a row spells out each stage it needs. The changes
    // go on last and would win over it.
    if (!stages.is_null()) params["stages"] = stages;
    return instanceOf("StagedTarget", "board", json::array({picture("temp"), picture("key")}),
                      overlay(params, changes));
}

// Complete as a first stage, since it names no wait; in a later place it needs a wait laid over
// it, as LaterStageWithoutItsFrame shows by leaving it out.
const json kDrop = {{"event", "drop"}, {"item", "light"}};

struct BadCase {
    const char* name;
    json instance;
    const char* path;
    const char* says;
};

class StagedTargetFault : public KindTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(StagedTargetFault, IsRefusedAtItsPath) {
    const std::vector<runtime::KindProblem> found = problems(GetParam().instance);
    // Stops here on an empty result, which found[0] below must not index. Asking for exactly one
    // problem also shows that a fault sets off no follow-up reports.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, GetParam().path);
    EXPECT_THAT(found[0].message, HasSubstr(GetParam().says));
}

// GoogleTest finds this through the namespace of BadCase, so the two must stay together; without
// it a failing row would be printed as raw bytes.
void PrintTo(const BadCase& bad, std::ostream* out) {
    *out << bad.name;
}

// Rows keep the rest of the target sound so that one fault stands alone: BadDoorName labels its
// second stage because a stage after a door needs a label, which is the very fault of
// DoorRestingOnAnUnlabelledFrame. Bounds follow from the neighbours: after a first stage on frame
// 1 the next wait is at least 2. TwoFramesLabelledAlike writes s2 just once and is still refused,
// so a label must also keep clear of names that the list doesn't show.
INSTANTIATE_TEST_SUITE_P(
    Params, StagedTargetFault,
    ::testing::Values(
        BadCase{"OneStage", lightTarget({}, json::array({kDrop})), "stages", "2 or 3 stages"},
        BadCase{"FourStages",
                lightTarget({}, json::array({kDrop, overlay(kDrop, {{"wait", 3}}),
                                             overlay(kDrop, {{"wait", 5}}),
                                             overlay(kDrop, {{"wait", 7}})})),
                "stages", "2 or 3 stages"},
        BadCase{"FirstStageMoved",
                lightTarget({}, json::array({overlay(kDrop, {{"wait", 2}}),
                                             overlay(kDrop, {{"wait", 4}})})),
                "stages[0].wait", "waits on frame 1"},
        BadCase{"FirstStageLabelled",
                lightTarget({}, json::array({overlay(kDrop, {{"label", "s0"}}),
                                             overlay(kDrop, {{"wait", 4}})})),
                "stages[0].label", "no label"},
        BadCase{"LaterStageWithoutItsFrame", lightTarget({}, json::array({kDrop, kDrop})),
                "stages[1].wait", "missing field"},
        BadCase{"WaitFramesOutOfOrder",
                lightTarget({}, json::array({kDrop, overlay(kDrop, {{"wait", 1}})})),
                "stages[1].wait", "at least 2"},
        BadCase{"EndBeforeTheLastWait", lightTarget({{"end", 13}}), "end", "at least 14"},
        BadCase{"UnknownEvent",
                lightTarget({}, json::array({kDrop, {{"wait", 3}, {"event", "shake"}}})),
                "stages[1].event", "unknown event \"shake\""},
        BadCase{"FieldOfAnotherEvent",
                lightTarget({}, json::array({overlay(kDrop, {{"door", "door1"}}),
                                             overlay(kDrop, {{"wait", 3}})})),
                "stages[0].door", "unknown field"},
        BadCase{"TapOnAMissingChild",
                lightTarget({}, json::array({kDrop,
                                             {{"wait", 3},
                                              {"event", "tap"},
                                              {"child", "lid"},
                                              {"flag", "lidclick"}}})),
                "stages[1].child", "no child \"lid\""},
        BadCase{"PiecesMissingAChild",
                lightTarget({}, json::array({{{"event", "pieces"}, {"stem", "temp"}, {"count", 2}},
                                             overlay(kDrop, {{"wait", 3}})})),
                "stages[0].stem", "no child \"temp1\""},
        BadCase{"BadDoorName",
                lightTarget({}, json::array({{{"event", "door"}, {"door", "gate1"}},
                                             overlay(kDrop, {{"wait", 3}, {"label", "p1"}})})),
                "stages[0].door", "door name"},
        BadCase{"DoorRestingOnAnUnlabelledFrame",
                lightTarget({}, json::array({{{"event", "door"}, {"door", "door1"}},
                                             overlay(kDrop, {{"wait", 3}})})),
                "stages[1]", "needs a label"},
        BadCase{"TwoFramesLabelledAlike",
                lightTarget({}, json::array({kDrop, overlay(kDrop, {{"wait", 3}, {"label", "s1"}}),
                                             overlay(kDrop, {{"wait", 5}, {"label", "s2"}})})),
                "stages[2].label", "names two frames"},
        BadCase{"RewardThatIsTheTapChild",
                lightTarget({{"end_action", {{"do", "add_list_fun"}, {"item", "temp"}}}}),
                "end_action", "also a child of a stage's event"},
        BadCase{"EndActionOfAnotherKind", lightTarget({{"end_action", {{"do", "link"}}}}),
                "end_action.do", "add_list_fun, set, nothing"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

class StagedTargetEdges : public KindTest {
protected:
    StagedTargetEdges() {
        // Covers the flags of both targets these tests enter: placed items end in Hitted, an
        // opened door in _open and a taken reward in Taken.
        level.declareFlags({"lightHitted", "tempclick", "keyTaken", "door1_open", "battery1Hitted",
                            "battery2Hitted", "code_123"});
    }
};

// The battery box: a tap on the box opens it, "p1" on frame 4 waits for both batteries.
json batteryBox() {
    return instanceOf("StagedTarget", "board",
                      json::array({picture("battery1"), picture("battery2", 50)}),
                      {{"stages", json::array({{{"event", "door"}, {"door", "door1"}},
                                               {{"wait", 4},
                                                {"label", "p1"},
                                                {"event", "pieces"},
                                                {"stem", "battery"},
                                                {"count", 2}}})},
                       {"end", 17},
                       {"end_action", {{"do", "set"}, {"flag", "code_123"}}}});
}

TEST_F(StagedTargetEdges, PiecesStandFromTheirWaitFrameAndShowExactlyThosePlaced) {
    enter(batteryBox());
    // Still on frame 1 with the door closed, so the pieces of the stage on frame 4 are not on the
    // clip yet.
    EXPECT_EQ(child("battery1"), nullptr);
    EXPECT_EQ(child("battery2"), nullptr);
    level.var.setFlag("door1_open", true);
    level.var.setFlag("battery2Hitted", true);
    enter(batteryBox());
    EXPECT_EQ(clip->currentLabel(), "p1");
    // The second battery is in and the first isn't: a display that went by the number placed would
    // show battery1 instead.
    EXPECT_FALSE(child("battery1")->visible());
    EXPECT_TRUE(child("battery2")->visible());
    level.var.setFlag("battery1Hitted", true);
    enter(batteryBox());
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_TRUE(level.var.flag("code_123"));
}

TEST_F(StagedTargetEdges, ChildTapCountsOnceWithoutCursorOrSound) {
    level.var.setFlag("lightHitted", true);
    enter(lightTarget());
    EXPECT_EQ(clip->currentLabel(), "p1");
    EXPECT_FALSE(child("temp")->handCursor());
    press("temp");
    EXPECT_TRUE(level.var.flag("tempclick"));
    playOut();
    // Reading the log empties it, so the last check sees just what the second press brings about.
    calls();
    press("temp");
    EXPECT_EQ(clip->currentFrame(), 22);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace kinds::testing
