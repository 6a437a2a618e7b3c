/*
 * Drives a combination lock, built from JSON parameters, through entering, pressing, solving and
 * revealing. A press steps a wheel and, while the gate's conditions hold, compares the faces with
 * the answer; a match sets the solved flag and plays the clip to its end frame, where the end
 * action runs. If the solved flag is set before enter(), the lock goes straight to that frame.
 * Results are read from calls(), which empties the log it returns and leads each entry with the
 * clip's frame.
 */
#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A gate is a list of conditions that must all hold, so even a single flag is wrapped in an array.
json flagGate(const char* flag) {
    return json::array({json{{"flag", flag}}});
}

// The lock of code_4179: four ten-face wheels, answer 5 2 8 10, reward oyster6.
json oysterLockParams() {
    // Faces and frames count from 1. On a solve these numbers give a reveal that turns input off
    // on frame 2, on again on frame 16 and offers oyster6 on frame 17.
    return {{"answer", {5, 2, 8, 10}},
            {"press", "stepping"},
            {"gate", flagGate("code_4179")},
            {"solved", "code_4179Hitted"},
            {"end", 17},
            {"input_on", 16},
            {"end_action", {{"do", "add_list_fun"}, {"item", "oyster6"}}}};
}

// Wheels are named b1, b2 and so on, the names press() and face() look up, and stand 50 apart. The
// entries of `extra` are appended one by one, since pushing the array itself would nest it as a
// single child.
json lockOf(json params, int wheels = 4, int faces = 10, json extra = json::array()) {
    json children = json::array();
    for (int i = 1; i <= wheels; ++i)
        children.push_back(picture(numbered("b", i), 50.0 * i, 0, faces));
    for (json& child : extra) children.push_back(child);
    json lock = instanceOf("WheelLock", "lock", children, std::move(params));
    lock["x"] = 100;
    lock["y"] = 100;
    return lock;
}

json withReward(const char* item) {
    return json::array({picture(item, 0, 60)});
}

class WheelLockTest : public KindTest {
  protected:
    WheelLockTest() {
        level.declareFlags({"code_4179", "code_4179Hitted", "oyster6Taken", "code_a", "code_b",
                            "p2Reached", "code_4625"});
        level.declareCounter("hittedNum2");
    }

    int face(int wheel) const { return childClip(numbered("b", wheel)).currentFrame(); }

    // Presses each wheel from face 1 on to its face in `faces`.
    void setWheels(const std::vector<int>& faces) {
        // Wheels must start on face 1, so face f takes f - 1 presses: {5, 2, 8, 10} means 4, 1, 7
        // and 9, and that answer is complete only on the very last press.
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (int f = 1; f < faces[i]; ++f) press(numbered("b", i + 1));
    }

    void enterOysterLock() { enter(lockOf(oysterLockParams(), 4, 10, withReward("oyster6"))); }
};

TEST_F(WheelLockTest, WheelsRestOnFaceOneAndStepOnePerPressWithoutWrapping) {
    enterOysterLock();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    // Nine presses reach face 10 and the other three change nothing. The loop variable hides the
    // fixture's press(), hence `this->`.
    for (int press = 0; press < 12; ++press) this->press("b1");
    this->press("b3");
    EXPECT_EQ(face(1), 10);
    EXPECT_EQ(face(2), 1);
    EXPECT_EQ(face(3), 2);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(WheelLockTest, AnswerSetBeforeTheGateHoldsOpensNothingAndTheNextPressStepsOffIt) {
    enterOysterLock();
    setWheels({5, 2, 8, 10});
    EXPECT_FALSE(level.var.flag("code_4179Hitted"));
    level.var.setFlag("code_4179", true);
    // Setting the flag compares nothing by itself. This press steps b1 from 5 to 6 before
    // comparing, so the match is lost.
    press("b1");
    EXPECT_FALSE(level.var.flag("code_4179Hitted"));
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(WheelLockTest, FullMatchUsesUpTheItemSetsTheSolvedFlagAndPlaysTheReveal) {
    json params = oysterLockParams();
    params["uses_up"] = "chart";
    enter(lockOf(params, 4, 10, withReward("oyster6")));
    level.var.setFlag("code_4179", true);
    EXPECT_EQ(child("oyster6"), nullptr) << "the reward stands on the end frame only";
    setWheels({5, 2, 8, 10});
    // Checked before playOut(): the matching press itself sets the flag, not the end of the
    // reveal.
    EXPECT_TRUE(level.var.flag("code_4179Hitted"));
    playOut();
    // The item is used up while the clip still rests on frame 1, before the reveal starts.
    EXPECT_THAT(calls(), ElementsAre("1 remove_inv_item chart", "2 mouse_disable_fun",
                                     "16 mouse_enable_fun", "17 add_list_fun oyster6"));
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_NE(child("oyster6"), nullptr);
}

TEST_F(WheelLockTest, SolvedLockShowsItsEndAtOnceAndArmsNoWheel) {
    // Has to be set before entering, when the lock picks its starting frame. Frames 2 to 16 are
    // skipped, so input is not switched, and even a "stepping" wheel stays on face 1.
    level.var.setFlag("code_4179Hitted", true);
    enterOysterLock();
    EXPECT_THAT(calls(), ElementsAre("17 add_list_fun oyster6"));
    EXPECT_EQ(clip->currentLabel(), "end");
    press("b1");
    EXPECT_EQ(face(1), 1);
}

TEST_F(WheelLockTest, AWheelAlreadyOnItsAnswerNeedsNoPress) {
    json params = oysterLockParams();
    params["answer"] = {1, 2, 3};
    enter(lockOf(params, 3, 10, withReward("oyster6")));
    level.var.setFlag("code_4179", true);
    // b1 already shows 1 and b2 reaches 2 here. b3 needs two presses for 3: the first leaves 1 2
    // 2, the second completes the match.
    press("b2");
    press("b3");
    EXPECT_FALSE(level.var.flag("code_4179Hitted"));
    press("b3");
    EXPECT_TRUE(level.var.flag("code_4179Hitted"));
}

struct PressCase {
    const char* form;
    bool handCursor;
    // Read on b1, whose answer is 5: 6 means the press still stepped it, 5 that it was ignored.
    int faceAfterASolvedPress;
};

class WheelLockPressForm : public WheelLockTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WheelLockPressForm, DecidesTheHandCursorAndWhetherASolvedLockStillSteps) {
    json params = oysterLockParams();
    params["press"] = GetParam().form;
    enter(lockOf(params, 4, 10, withReward("oyster6")));
    EXPECT_EQ(childClip("b1").handCursor(), GetParam().handCursor);
    level.var.setFlag("code_4179", true);
    setWheels({5, 2, 8, 10});
    playOut();
    press("b1");
    EXPECT_EQ(face(1), GetParam().faceAfterASolvedPress);
}

INSTANTIATE_TEST_SUITE_P(Forms, WheelLockPressForm,
                         ::testing::Values(PressCase{"stepping", false, 6},
                                           PressCase{"guarded", true, 5}),
                         [](const auto& info) { return std::string(info.param.form); });

TEST_F(WheelLockTest, SteppingLockReplaysOnARenewedMatchAndLeavesTheTakenRewardInTheBar) {
    // Two-face switches whose answer is their last face: pressing one again still matches.
    json params = oysterLockParams();
    params["answer"] = {2, 2};
    params["end"] = 13;
    params["input_on"] = 12;
    enter(lockOf(params, 2, 2, withReward("oyster6")));
    level.var.setFlag("code_4179", true);
    setWheels({2, 2});
    playOut();
    platform::DisplayObject* taken = child("oyster6");
    level.take(*taken);
    // Empties the log so that the check below sees only the replay.
    calls();
    // b2 is on its last face and cannot step, but the press still compares, finds 2 2 and starts
    // the reveal again.
    press("b2");
    playOut();
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "12 mouse_enable_fun",
                                     "13 add_list_fun oyster6"));
    EXPECT_EQ(level.bar->childByName("oyster6"), taken);
    EXPECT_TRUE(taken->visible());
    EXPECT_NE(child("oyster6"), taken) << "the offer went to the lock's fresh reward";
}

struct GateCase {
    const char* name;
    json gate;
    std::vector<std::string> flagsSet;
    double counter;
    bool opens;
};

class WheelLockGate : public WheelLockTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(WheelLockGate, ComparesOnlyWhileItsConditionsHold) {
    json params = oysterLockParams();
    params["gate"] = GetParam().gate;
    enter(lockOf(params, 4, 10, withReward("oyster6")));
    // Conditions are put in place before the wheels turn, because the last press is the one that
    // has to match.
    for (const std::string& flag : GetParam().flagsSet) level.var.setFlag(flag, true);
    level.var.setNumber("hittedNum2", GetParam().counter);
    setWheels({5, 2, 8, 10});
    EXPECT_EQ(level.var.flag("code_4179Hitted"), GetParam().opens);
}

const json kTwoFlags = json::array({json{{"flag", "code_a"}}, json{{"flag", "code_b"}}});
// `at_least` includes its bound: 1 is too few, 2 opens.
const json kTwoPlanks = json::array({json{{"counter", "hittedNum2"}, {"at_least", 2}}});

// An empty gate has no condition to fail, so the match alone opens the lock.
INSTANTIATE_TEST_SUITE_P(
    Gates, WheelLockGate,
    ::testing::Values(GateCase{"OneOfTwoFlags", kTwoFlags, {"code_a"}, 0, false},
                      GateCase{"BothFlags", kTwoFlags, {"code_a", "code_b"}, 0, true},
                      GateCase{"CounterShort", kTwoPlanks, {}, 1, false},
                      GateCase{"CounterReached", kTwoPlanks, {}, 2, true},
                      GateCase{"NoGate", json::array(), {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RevealCase {
    const char* name;
    json params;  // put over the oyster lock's
    std::vector<std::string> calls;
};

class WheelLockReveal : public WheelLockTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(WheelLockReveal, RunsItsFramesAndEndAction) {
    const json params = overlay(oysterLockParams(), GetParam().params);
    enter(lockOf(params, 4, 10, withReward("oyster6")));
    level.var.setFlag("code_4179", true);
    setWheels({5, 2, 8, 10});
    playOut();
    EXPECT_EQ(calls(), GetParam().calls);
}

// "never" and null differ for input_on: the first still turns input off on frame 2 and leaves it
// off, the second makes no switch at all. With win_frame 11, all sounds stop before the win sound
// starts, both on that frame.
INSTANTIATE_TEST_SUITE_P(
    Forms, WheelLockReveal,
    ::testing::Values(
        RevealCase{"Nothing",
                   {{"end", 8}, {"input_on", 7}, {"end_action", {{"do", "nothing"}}}},
                   {"2 mouse_disable_fun", "7 mouse_enable_fun"}},
        RevealCase{"LevelEnd",
                   {{"end", 41}, {"input_on", 40}, {"end_action", {{"do", "level_end"}}}},
                   {"2 mouse_disable_fun", "40 mouse_enable_fun", "41 scheduleLevelEnd"}},
        RevealCase{
            "WinFrameAndInputLeftOff",
            {{"end", 76},
             {"input_on", "never"},
             {"win_frame", 11},
             {"end_action", {{"do", "level_end"}}}},
            {"2 mouse_disable_fun", "11 stopAllSounds", "11 playSound win", "76 scheduleLevelEnd"}},
        RevealCase{"TwoFrames", {{"end", 2}, {"input_on", nullptr}}, {"2 add_list_fun oyster6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelLockTest, FlagEndActionSetsTheGateOfAFurtherPuzzle) {
    json params = oysterLockParams();
    params["end_action"] = {{"do", "set"}, {"flag", "code_4625"}};
    enter(lockOf(params));
    level.var.setFlag("code_4179", true);
    setWheels({5, 2, 8, 10});
    playOut();
    EXPECT_TRUE(level.var.flag("code_4625"));
}

TEST_F(WheelLockTest, TwoFrameLockWithTheAnswerShownTurnsItsWheelsOnEveryVisit) {
    // Entering a solved lock presses no wheel, so with show_answer the faces 2, 1, 4, 3 come
    // straight from the answer.
    const json params = overlay(oysterLockParams(), {{"answer", {2, 1, 4, 3}},
                                                     {"press", "guarded"},
                                                     {"end", 2},
                                                     {"input_on", nullptr},
                                                     {"show_answer", true}});
    level.var.setFlag("code_4179Hitted", true);
    enter(lockOf(params, 4, 10, withReward("oyster6")));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(face(1), 2);
    EXPECT_EQ(face(2), 1);
    EXPECT_EQ(face(3), 4);
    EXPECT_EQ(face(4), 3);
    EXPECT_THAT(calls(), ElementsAre("2 add_list_fun oyster6"));
}

// `reached` names the flag that decides whether the end frame goes to the room by itself or leaves
// that to a press on the child mc.
json roomLockParams() {
    return overlay(
        oysterLockParams(),
        {{"end", 8},
         {"input_on", 7},
         {"end_action",
          {{"do", "unlock_room"}, {"tab", 2}, {"room", "p2"}, {"reached", "p2Reached"}}}});
}

TEST_F(WheelLockTest, RoomUnlockTakesThePlayerIntoTheRoomOnTheFirstSolve) {
    enter(lockOf(roomLockParams(), 4, 10, json::array({picture("mc", 0, 60)})));
    level.var.setFlag("code_4179", true);
    setWheels({5, 2, 8, 10});
    playOut();
    // p2Reached was not set, so frame 8 both unlocks the tab and moves on to p2.
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "7 mouse_enable_fun",
                                     "8 unlockRoomTab 2", "8 gotoScene p2"));
}

TEST_F(WheelLockTest, RoomUnlockArmsItsLinkOnceTheRoomWasShown) {
    level.var.setFlag("code_4179Hitted", true);
    level.var.setFlag("p2Reached", true);
    enter(lockOf(roomLockParams(), 4, 10, json::array({picture("mc", 0, 60)})));
    EXPECT_THAT(calls(), ElementsAre("8 unlockRoomTab 2"));
    EXPECT_FALSE(child("mc")->handCursor());
    press("mc");
    // Two presses give two entries: unlike a "ViewLink", this link is not used up by the first.
    press("mc");
    EXPECT_THAT(calls(), ElementsAre("8 gotoScene p2", "8 gotoScene p2"));
}

}  // namespace
}  // namespace kinds::testing
