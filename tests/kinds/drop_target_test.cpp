/*
 * Checks the DropTarget kind, a clip that waits on frame 1 until a drop plays it, then reveals and
 * carries out its end action. Tests build a target from JSON, enter it, imitate the drop and
 * compare the recorded calls with their frames. A done flag set before enter stands for a later
 * visit and takes the target to its end without the reveal.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The axe target: input on at frame 25, end frame 26, offers oyster9.
json axeTargetParams() {
    return {{"done", "axeHitted"},
            {"end", 26},
            {"input_on", 25},
            {"end_action", {{"do", "add_list_fun"}, {"item", "oyster9"}}}};
}

// The default child is the axe target's reward. Tests with another reward pass their own children,
// and the level exits pass an empty array because their end actions name no item.
json targetOf(json params, json children = json::array({picture("oyster9", 0, 60)})) {
    return instanceOf("DropTarget", "board", std::move(children), std::move(params));
}

class DropTargetTest : public KindTest {
  protected:
    DropTargetTest() {
        level.declareFlags({"axeHitted", "oyster9Taken", "key2Hitted", "keyTaken"});
    }

    // What the drop rule does on a hit: the done flag, then the target plays from frame 2.
    void drop(const char* doneFlag) {
        level.var.setFlag(doneFlag, true);
        clip->gotoAndPlay(2);
    }
};

// Even after five ticks the target has not moved, and its reward is not on the stage yet.
TEST_F(DropTargetTest, WaitsOnFrameOneWithoutReactingToAnything) {
    enter(targetOf(axeTargetParams()));
    tick(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(child("oyster9"), nullptr);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(DropTargetTest, PlayedByItsDropRuleItRevealsAndOffersItsReward) {
    enter(targetOf(axeTargetParams()));
    drop("axeHitted");
    playOut();
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "25 mouse_enable_fun",
                                     "26 add_list_fun oyster9"));
    EXPECT_EQ(clip->currentLabel(), "end");
}

// The offer on frame 26 is the only call: input is left alone when no reveal is played.
TEST_F(DropTargetTest, DoneTargetShowsItsEndAtOnceOnLaterVisits) {
    level.var.setFlag("axeHitted", true);
    enter(targetOf(axeTargetParams()));
    EXPECT_THAT(calls(), ElementsAre("26 add_list_fun oyster9"));
}

struct ExitCase {
    const char* name;
    json params;  // put over the axe target's
    // The whole expected record in order, each entry starting with the target's frame.
    std::vector<std::string> calls;
};

class DropTargetExit : public DropTargetTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(DropTargetExit, EndsTheLevelAfterItsReveal) {
    enter(targetOf(overlay(axeTargetParams(), GetParam().params), json::array()));
    drop("axeHitted");
    playOut();
    EXPECT_EQ(calls(), GetParam().calls);
}

const json kLevelEnd = {{"do", "level_end"}};

// Each case replaces the end frame and end action. Where input_on is "never", no mouse_enable_fun
// appears and input stays off to the end. In WinFrame the sounds are stopped before win is played,
// both on frame 11. In Nothing the record closes with frame 37, as reaching frame 38 asks nothing
// of the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, DropTargetExit,
    ::testing::Values(
        ExitCase{"InputBackOnBeforeTheEnd",
                 {{"end", 17}, {"input_on", 16}, {"end_action", kLevelEnd}},
                 {"2 mouse_disable_fun", "16 mouse_enable_fun", "17 scheduleLevelEnd"}},
        ExitCase{
            "WinFrame",
            {{"end", 91}, {"input_on", "never"}, {"win_frame", 11}, {"end_action", kLevelEnd}},
            {"2 mouse_disable_fun", "11 stopAllSounds", "11 playSound win", "91 scheduleLevelEnd"}},
        ExitCase{"BackButtonHidden",
                 {{"end", 62},
                  {"input_on", "never"},
                  {"hide_back_button", true},
                  {"end_action", kLevelEnd}},
                 {"2 mouse_disable_fun", "2 setBackButtonVisible false", "62 scheduleLevelEnd"}},
        ExitCase{"Nothing",
                 {{"end", 38}, {"input_on", 37}, {"end_action", {{"do", "nothing"}}}},
                 {"2 mouse_disable_fun", "37 mouse_enable_fun"}}),
    [](const auto& info) { return std::string(info.param.name); });

json keyTargetParams() {
    return {{"done", "key2Hitted"},
            {"end", 12},
            {"input_on", 11},
            {"end_action", {{"do", "inv_fun"}, {"item", "key"}}}};
}

TEST_F(DropTargetTest, IntoTheBarFliesItsItemAndMarksItTaken) {
    enter(targetOf(keyTargetParams(), json::array({picture("key", 0, 60)})));
    drop("key2Hitted");
    playOut();
    EXPECT_THAT(calls(),
                ElementsAre("2 mouse_disable_fun", "11 mouse_enable_fun", "12 inv_fun key"));
    // The fake level's inv_fun only records the call and moves the item into the bar, so this flag
    // has to be set elsewhere, by the code under test.
    EXPECT_TRUE(level.var.flag("keyTaken"));
    EXPECT_NE(level.bar->childByName("key"), nullptr);
}

// Both flags matter: the done flag takes the target to its end, and the taken flag keeps the key
// from flying a second time, so the bar stays empty.
TEST_F(DropTargetTest, IntoTheBarDoesNothingOnceTheItemIsTaken) {
    level.var.setFlag("key2Hitted", true);
    level.var.setFlag("keyTaken", true);
    enter(targetOf(keyTargetParams(), json::array({picture("key", 0, 60)})));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(level.bar->numChildren(), 0u);
}

}  // namespace
}  // namespace kinds::testing
