/*
 * Checks how long a child placed on a range of frames lives and where it lies among its siblings.
 * A clip calls the builder given to place when it enters the range from outside, keeps that object
 * while it moves within the range and drops it on leaving. Depth follows the order of the place
 * calls, not the order of building. The later tests mix in children handed over ready-made or
 * added by code, which follow different rules from those built by a placement.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::box;
using testing::clip;

// Names come in child order, lowest first, so one comparison checks both who is present and how
// they are stacked.
std::vector<std::string> childNames(const Container& parent) {
    std::vector<std::string> names;
    for (const DisplayPtr& child : parent.children()) names.push_back(child->name());
    return names;
}

struct SpanCase {
    const char* what;
    std::vector<int> frames;  // visited in turn; the first and the last lie in the span 2..4
    // False also means exactly two objects are built, so such a path may leave the span only once.
    bool sameObject;
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.what;
}

class ChildSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(ChildSpan, JumpInsideKeepsTheObjectAndReentryBuildsAFreshOne) {
    ClipPtr main = clip("main", 6);
    // Every object built stays alive here, so a fresh one can never reuse the old address.
    std::vector<DisplayPtr> built;
    main->place(2, 4, [&built] {
        built.push_back(box("child", {0, 0, 10, 10}));
        return built.back();
    });
    main->enterFirstFrame();

    const std::vector<int>& frames = GetParam().frames;
    main->gotoAndStop(frames.front());
    const DisplayObject* first = main->childByName("child");
    // The first frame is visited again here, and a jump to the current frame must not rebuild. For
    // {4, 5, 3}: 4 builds, 4 again keeps, 5 removes and 3 builds the second object.
    for (int frame : frames) main->gotoAndStop(frame);
    const DisplayObject* last = main->childByName("child");

    // Two null pointers would compare equal and let a missing child pass as the same object.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first == last, GetParam().sameObject);
    EXPECT_EQ(built.size(), GetParam().sameObject ? 1U : 2U);
}

INSTANTIATE_TEST_SUITE_P(Jumps, ChildSpan,
                         ::testing::Values(SpanCase{"forward inside", {2, 4}, true},
                                           SpanCase{"backward inside", {4, 2}, true},
                                           SpanCase{"across the span", {2, 3, 4, 3}, true},
                                           SpanCase{"out after and back", {4, 5, 3}, false},
                                           SpanCase{"out before and back", {2, 1, 2}, false},
                                           SpanCase{"far out and back", {3, 6, 4}, false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names may not contain spaces, so "forward inside" becomes
                             // "forwardinside".
                             std::erase(name, ' ');
                             return name;
                         });

TEST(ChildSpan, ChildIsGoneOutsideItsSpan) {
    ClipPtr main = clip("main", 3);
    // Both ends of a span are inclusive, so 2 to 2 means present on frame 2 alone.
    main->place(2, 2, [] { return box("child", {0, 0, 10, 10}); });
    main->enterFirstFrame();
    EXPECT_EQ(main->childByName("child"), nullptr);
    main->gotoAndStop(2);
    EXPECT_NE(main->childByName("child"), nullptr);
    main->gotoAndStop(3);
    EXPECT_EQ(main->childByName("child"), nullptr);
}

TEST(ChildSpan, ChildrenKeepThePlacementDepthOrderWhicheverIsBuiltFirst) {
    ClipPtr main = clip("main", 3);
    // Placed first but absent on frame 1, so on frame 2 it has to slip in beneath "middle", which
    // is already there.
    main->place(2, 3, [] { return box("low", {0, 0, 10, 10}); });
    main->place(1, 3, [] { return box("middle", {0, 0, 10, 10}); });
    main->place(1, 1, [] { return box("high", {0, 0, 10, 10}); });
    main->place(3, 3, [] { return box("top", {0, 0, 10, 10}); });
    main->enterFirstFrame();

    EXPECT_EQ(childNames(*main), (std::vector<std::string>{"middle", "high"}));
    main->gotoAndStop(2);
    EXPECT_EQ(childNames(*main), (std::vector<std::string>{"low", "middle"}));
    main->gotoAndStop(3);
    EXPECT_EQ(childNames(*main), (std::vector<std::string>{"low", "middle", "top"}));
    // Going back removes "low" and "top" and builds "high" anew, above the "middle" that stayed
    // throughout.
    main->gotoAndStop(1);
    EXPECT_EQ(childNames(*main), (std::vector<std::string>{"middle", "high"}));
}

}  // namespace
}  // namespace platform

namespace {

TEST(ClipPlaceChild, APrebuiltChildIsEnteredAfterItsParentAndStaysAcrossFrames) {
    std::vector<std::string> journal;
    auto parent = std::make_shared<platform::Clip>("parent", 3);
    auto child = std::make_shared<platform::Clip>("child");
    parent->setFrameScript(1, [&] { journal.push_back("parent"); });
    child->setFrameScript(1, [&] { journal.push_back("child"); });
    // The parent has not entered its first frame yet, so the child waits and runs after the
    // parent's own script.
    parent->placeChild(child);
    parent->enterFirstFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent", "child"}));
    parent->gotoAndStop(3);
    // Returning to frame 1 runs the parent's script again and makes the third entry. A placed
    // child has no span to leave, so it survives frame 3 and is not entered twice.
    parent->gotoAndStop(1);
    EXPECT_EQ(parent->childByName("child"), child.get());
    EXPECT_EQ(journal.size(), 3u) << "the parent's script runs again, the child is not rebuilt";

    auto late = std::make_shared<platform::Clip>("late");
    late->setFrameScript(1, [&] { journal.push_back("late"); });
    // The parent has already entered its first frame, so the newcomer is entered during this call,
    // with no further frame change.
    parent->placeChild(late);
    EXPECT_EQ(journal.back(), "late");
}

}  // namespace

namespace {

using platform::testing::box;
using platform::testing::clip;

std::vector<std::string> namesOf(const platform::Container& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) names.push_back(child->name());
    return names;
}

// A child its clip placed keeps its placement's depth when code moves it away and back, and
// children added by code do not count as placed.
TEST(ChildSpan, APlacedChildMovedAwayAndBackStillOrdersLaterPlacements) {
    platform::ClipPtr main = clip("main", 2);
    auto elsewhere = std::make_shared<platform::Container>("elsewhere");
    main->place(1, 2, [] { return box("a", {0, 0, 10, 10}); });
    main->place(2, 2, [] { return box("b", {0, 0, 10, 10}); });
    main->place(1, 2, [] { return box("c", {0, 0, 10, 10}); });
    main->enterFirstFrame();
    // A shared pointer of the test's own keeps the child alive while it changes parents.
    platform::DisplayPtr c = main->childByName("c")->self();
    elsewhere->addChild(c);
    main->addChild(c);
    main->addChild(box("x", {0, 0, 10, 10}));
    EXPECT_EQ(namesOf(*main), (std::vector<std::string>{"a", "c", "x"}));
    // "b" was placed between "a" and "c", so it must land right below "c". If the round trip had
    // cost "c" its depth, nothing placed would lie above "b" and it would end up on top, as in the
    // next test.
    main->gotoAndStop(2);
    EXPECT_EQ(namesOf(*main), (std::vector<std::string>{"a", "b", "c", "x"}));
}

TEST(ChildSpan, AChildOfAnotherClipsPlacementIsNotPlacedHere) {
    platform::ClipPtr main = clip("main", 2);
    platform::ClipPtr other = clip("other", 1);
    other->place(1, 1, [] { return box("stray", {0, 0, 10, 10}); });
    // The builder runs on entering the frame, so "stray" does not exist before this call.
    other->enterFirstFrame();
    main->place(1, 2, [] { return box("a", {0, 0, 10, 10}); });
    main->place(2, 2, [] { return box("b", {0, 0, 10, 10}); });
    main->enterFirstFrame();
    // The placement that made "stray" belongs to another clip, so here it counts as added by code
    // and stays where it was put. "b" is the highest placement of main and goes on top of it.
    main->addChild(other->childByName("stray")->self());
    main->gotoAndStop(2);
    EXPECT_EQ(namesOf(*main), (std::vector<std::string>{"a", "stray", "b"}));
}

}  // namespace
