/*
 * Checks the DoorGroup kind, a container whose member doors open one by one and which plays its
 * own reveal after the last of them. Each test enters a group of three doors, opens them through
 * the fake level's tapDoor and compares frames, flags and recorded calls. The door flags live in
 * the level's store, so they carry over when a test enters the group a second time.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The Diamond level's group: door2 (end 15), door3 (end 13), door4 (end 14); the container
// plays 2 to 9 and offers fruit5.
json doorGroup() {
    json children = json::array({picture("door2", 0, 0, 15), picture("door3", 60, 0, 13),
                                 picture("door4", 120, 0, 14), picture("fruit5", 60, 60)});
    json members = json::array({json{{"door", "door2"}, {"end", 15}, {"input_on", 14}},
                                json{{"door", "door3"}, {"end", 13}, {"input_on", 12}},
                                json{{"door", "door4"}, {"end", 14}, {"input_on", 13}}});
    return instanceOf("DoorGroup", "doors", children,
                      {{"flag", "doorhit"},
                       {"members", members},
                       {"end", 9},
                       {"input_on", 8},
                       {"end_action", {{"do", "add_list_fun"}, {"item", "fruit5"}}}});
}

class DoorGroupTest : public KindTest {
protected:
    DoorGroupTest() {
        level.declareFlags({"doorhit", "door2_open", "door3_open", "door4_open", "fruit5Taken"});
    }

    int frameOf(const char* member) const { return childClip(member).currentFrame(); }
    void openDoor(const char* door) {
        level.tapDoor(door);
        playOut();
        // The opened member needs time of its own: the longest run, door2 from frame 3 to 15, fits
        // in twenty ticks.
        for (int i = 0; i < 20; ++i) tick();
    }
};

// In each recorded call the leading 1 is the group's frame, not the member's. The three equal
// names are the tapped object, the door and the flag's base name, so each member is its own tap
// area.
TEST_F(DoorGroupTest, ClosedMembersWaitOnFrameTwoArmedAsDoors) {
    enter(doorGroup());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(frameOf("door2"), 2);
    EXPECT_EQ(frameOf("door3"), 2);
    EXPECT_EQ(child("door4")->x(), 120);
    EXPECT_EQ(frameOf("door4"), 2);
    EXPECT_EQ(child("fruit5"), nullptr);
    EXPECT_THAT(calls(), ElementsAre("1 doors_open_fun door2 door2 door2 end",
                                     "1 doors_open_fun door3 door3 door3 end",
                                     "1 doors_open_fun door4 door4 door4 end"));
}

TEST_F(DoorGroupTest, MembersOpenInAnyOrderAndTheLastPlaysTheGroupOnce) {
    enter(doorGroup());
    // Reading the calls also clears them, which drops the three arming calls from the next
    // comparison.
    calls();
    openDoor("door4");
    EXPECT_EQ(frameOf("door4"), 14);
    EXPECT_THAT(calls(), ElementsAre("1 mouse_disable_fun", "1 mouse_enable_fun"));
    openDoor("door2");
    calls();
    EXPECT_FALSE(level.var.flag("doorhit"));
    level.tapDoor("door3");
    // Forty ticks cover door3's run to frame 13 and the group's run to 9 with time to spare, so a
    // second reveal would show up in the calls.
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_TRUE(level.var.flag("doorhit"));
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_THAT(calls(),
                ElementsAre("1 mouse_disable_fun", "1 mouse_enable_fun", "2 mouse_disable_fun",
                            "8 mouse_enable_fun", "9 add_list_fun fruit5"));
}

// With door2 and door3 already open on the second enter, door4 alone is left to complete the
// group.
TEST_F(DoorGroupTest, ReentryShowsEachMemberAsItsFlagSays) {
    enter(doorGroup());
    openDoor("door2");
    openDoor("door3");
    enter(doorGroup());
    EXPECT_EQ(frameOf("door2"), 15);
    EXPECT_EQ(frameOf("door3"), 13);
    EXPECT_EQ(frameOf("door4"), 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    calls();
    level.tapDoor("door4");
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_TRUE(level.var.flag("doorhit"));
}

TEST_F(DoorGroupTest, OpenGroupShowsItsEndAtOnceAndNoMemberPlaysItAgain) {
    for (const char* door : {"door2_open", "door3_open", "door4_open", "doorhit"})
        level.var.setFlag(door, true);
    enter(doorGroup());
    // Gives the members, resting on their end frames, time to set the group off again; it must
    // still be on frame 9 with one offer.
    tick(20);
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_EQ(frameOf("door2"), 15);
    // Open members go straight to their end frames: none is armed as a door again.
    EXPECT_THAT(calls(), ElementsAre("9 add_list_fun fruit5"));
}

}  // namespace
}  // namespace kinds::testing
