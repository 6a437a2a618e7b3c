/*
 * Checks the KeyBox and PieceSlot kinds, both built around a small clip that plays from frame 2
 * when something is dropped on it. For a box that clip is the keyhole, whose end moves the box on
 * to its reward or to an opening of its own. Slots sit on a CollectionBoard and show their own
 * pieces. Recorded calls carry the frame of the outer box or board, so those made while an inner
 * clip plays start with 1.
 */
#include <gmock/gmock.h>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The frame count is the keyhole's own length, 7 in both boxes here.
json keyhole(int frames) {
    json hole = picture("a1", 40, 40, frames);
    hole["children"] = json::array({picture("hitmc")});
    return hole;
}

// anim1 of the Doll level: keyhole 2 to 7, the box offers shape4 on frame 2.
json plainBox() {
    return instanceOf(
        "KeyBox", "anim1", json::array({keyhole(7), picture("shape4", 0, 80)}),
        {{"keyhole", {{"done", "key1Hitted"}, {"end", 7}, {"input_on", 6}}}, {"reward", "shape4"}});
}

// anim4: the keyhole 2 to 7 starts a box opening, input off on 3, on on 5, end 6.
json openingBox() {
    return instanceOf("KeyBox", "anim4", json::array({keyhole(7), picture("chart", 0, 80)}),
                      {{"keyhole", {{"done", "key3Hitted"}, {"end", 7}, {"input_on", 6}}},
                       {"reward", "chart"},
                       {"opening", {{"done", "key3HittedEnd"}, {"end", 6}, {"input_on", 5}}}});
}

class KeyBoxTest : public KindTest {
protected:
    KeyBoxTest() {
        level.declareFlags(
            {"key1Hitted", "key3Hitted", "key3HittedEnd", "shape4Taken", "chartTaken"});
    }

    // What the key's drop rule does: the hit flag, then the keyhole plays from frame 2.
    void turnKey(const char* flag) {
        level.var.setFlag(flag, true);
        // Plays the keyhole, not the box: the box has to move on by itself when the keyhole ends.
        childClip("a1").gotoAndPlay(2);
    }
    // Twenty ticks are enough for the keyhole's run from 2 to 7 followed by the box's opening to
    // frame 6.
    void settle() {
        for (int i = 0; i < 20; ++i) tick();
    }
};

TEST_F(KeyBoxTest, TheKeyTurnsInItsKeyholeAndTheBoxOffersItsReward) {
    enter(plainBox());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(child("shape4"), nullptr);
    EXPECT_THAT(calls(), IsEmpty());
    turnKey("key1Hitted");
    settle();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT(calls(),
                ElementsAre("1 mouse_disable_fun", "1 mouse_enable_fun", "2 add_list_fun shape4"));
}

// The hit flag alone puts the box on frame 2 and the keyhole on its end, so the offer comes
// without any switching of input.
TEST_F(KeyBoxTest, AnOpenedBoxShowsItselfOpenAtOnceOnTheNextVisit) {
    level.var.setFlag("key1Hitted", true);
    enter(plainBox());
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(childClip("a1").currentLabel(), "end");
    EXPECT_THAT(calls(), ElementsAre("2 add_list_fun shape4"));
}

TEST_F(KeyBoxTest, TheKeyholeStartsTheBoxOpeningWhichRunsOncePerGame) {
    enter(openingBox());
    turnKey("key3Hitted");
    settle();
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_TRUE(level.var.flag("key3HittedEnd"));
    // The first pair of calls belongs to the keyhole, while the box is still on frame 1. The box's
    // own opening then switches input off on 3, not 2, and back on at 5.
    EXPECT_THAT(calls(),
                ElementsAre("1 mouse_disable_fun", "1 mouse_enable_fun", "3 mouse_disable_fun",
                            "5 mouse_enable_fun", "6 add_list_fun chart"));
    enter(openingBox());
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_THAT(calls(), ElementsAre("6 add_list_fun chart"));
    // The second visit showed frame 6 at once because key3HittedEnd was set. Resetting the store
    // clears that and the hit flag, so the box waits closed on frame 1 again.
    level.var.resetVar();
    enter(openingBox());
    EXPECT_EQ(clip->currentFrame(), 1);
}

json shapeBoard() {
    json children = json::array({picture("hitmc"), picture("wood1")});
    for (int k = 1; k <= 4; ++k) {
        json slot = picture(numbered("s", k), 50.0 * k, 0, 6);
        // Makes the six-frame picture a slot that follows its own flag, such as shape1Hitted for
        // s1.
        slot["kind"] = "PieceSlot";
        slot["params"] = {{"done", numbered("shape", k) + "Hitted"}};
        children.push_back(slot);
    }
    return instanceOf("CollectionBoard", "anim2", children,
                      {{"stem", "shape"},
                       {"count", 4},
                       {"pieces", "s"},
                       {"display", "slots"},
                       {"counter", "hittedNum1"},
                       {"complete", "end"},
                       {"end", 2},
                       {"end_action", {{"do", "add_list_fun"}, {"item", "wood1"}}}});
}

class PieceSlotTest : public KindTest {
protected:
    PieceSlotTest() {
        for (int k = 1; k <= 4; ++k)
            level.var.declare(numbered("shape", k) + "Hitted", runtime::FieldType::Boolean, false);
        // The slot test leaves this counter at 0, below the count of 4, so the board stays on
        // frame 1 and does not offer wood1.
        level.declareCounter("hittedNum1");
        level.declareFlags({"wood1Taken"});
    }
};

TEST_F(PieceSlotTest, SlotsShowTheirOwnPiecesAndPlayInWhenOneLands) {
    level.var.setFlag("shape2Hitted", true);
    enter(shapeBoard());
    EXPECT_EQ(childClip("s1").currentFrame(), 1);
    EXPECT_EQ(childClip("s2").currentFrame(), 6);
    EXPECT_THAT(calls(), IsEmpty());
    // Stands for a piece landing in the slot. No flag is set, which shows that the slot plays and
    // switches input without help from the board. Six ticks are more than the four steps to frame
    // 6, so it must also stop there.
    childClip("s3").gotoAndPlay(2);
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(childClip("s3").currentLabel(), "end");
    EXPECT_FALSE(childClip("s3").isPlaying());
    EXPECT_THAT(calls(), ElementsAre("1 mouse_disable_fun", "1 mouse_enable_fun"));
}

}  // namespace
}  // namespace kinds::testing
