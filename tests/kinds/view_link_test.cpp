/*
 * Drives a "ViewLink" through the shared fixture: enter() puts the view in place, press() hits a
 * child by name, and calls() hands over what was recorded since it was last read, each entry led
 * by the clip's frame.
 */
#include <gmock/gmock.h>

#include "kind_test.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The way back out of a nested view: its child mc leads to "p13"; the picture beside it does
// nothing.
json wayBack() {
    return instanceOf("ViewLink", "back_link",
                      json::array({picture("mc", 0, 0), picture("art", 100, 0)}),
                      {{"view", "p13"}});
}

class ViewLinkTest : public KindTest {};

TEST_F(ViewLinkTest, StopsOnItsOneFrameWithTheLinkArmed) {
    enter(wayBack());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_TRUE(child("mc")->handCursor());
    EXPECT_FALSE(child("art")->handCursor());
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(ViewLinkTest, FirstPressOnTheLinkShowsTheTargetWithoutSoundOrInputSwitch) {
    enter(wayBack());
    press("art");
    EXPECT_THAT(calls(), IsEmpty());
    // Both presses fall in one visit, yet a single entry is expected: the first press uses the
    // link up.
    press("mc");
    press("mc");
    EXPECT_THAT(calls(), ElementsAre("1 gotoScene p13"));
}

TEST_F(ViewLinkTest, EveryVisitArmsTheLinkAgain) {
    // Without arming on entry, the second visit would record nothing.
    for (int visit = 0; visit < 3; ++visit) {
        enter(wayBack());
        press("mc");
        EXPECT_THAT(calls(), ElementsAre("1 gotoScene p13")) << "visit " << visit;
    }
}

}  // namespace
}  // namespace kinds::testing
