#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "tests/platform/display/scene_builders.h"

namespace platform {
namespace {

using testing::clip;
using testing::Journal;

// A clip whose frame-1 script notes its name, holding `children` on its frame 1.
ClipPtr noting(Journal& journal, const std::string& name, std::vector<ClipPtr> children = {}) {
    ClipPtr made = clip(name, 1);
    made->setFrameScript(1, journal.note(name));
    for (ClipPtr& child : children) made->place(1, 1, [child] { return child; });
    return made;
}

// A main timeline of three frames whose frame `newOn` brings two new children: "a" (with the
// subtree a1 > a1a, lower) and "b" (upper). "kept" spans every frame and is never new again.
ClipPtr mainTimeline(Journal& journal, int newOn) {
    ClipPtr main = clip("main", 3);
    main->place(1, 3, [&journal] { return noting(journal, "kept"); });
    main->place(newOn, newOn, [&journal] {
        return noting(journal, "a", {noting(journal, "a1", {noting(journal, "a1a")})});
    });
    main->place(newOn, newOn, [&journal] { return noting(journal, "b"); });
    Clip* self = main.get();
    main->setFrameScript(newOn, [&journal, self] {
        // The new children and their subtrees are built before the clip's own script runs.
        const bool built = self->findByPath("a.a1.a1a") && self->childByName("b");
        journal.entries.push_back(built ? "main sees built children" : "main sees nothing");
    });
    return main;
}

struct EntryCase {
    const char* how;
    int newOn;
    std::function<void(Clip& main, Stage& stage)> enter;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.how;
}

class EnteringAFrame : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EnteringAFrame, BuildsThenRunsOwnScriptThenNewChildrenParentFirstInDepthOrder) {
    const EntryCase& entry = GetParam();
    RecordingLogger logger;
    Stage stage(logger);
    Journal journal;
    ClipPtr main = mainTimeline(journal, entry.newOn);
    stage.addChild(main);
    if (entry.newOn != 1) {
        main->enterFirstFrame();
        journal.entries.clear();
    }

    entry.enter(*main, stage);

    // The call has returned: every script of the destination has already run. "kept" is new
    // only on frame 1, where it lies lowest.
    std::vector<std::string> expected = {"main sees built children", "a", "a1", "a1a", "b"};
    if (entry.newOn == 1) expected.insert(expected.begin() + 1, "kept");
    EXPECT_EQ(journal.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EachWayIn, EnteringAFrame,
    ::testing::Values(EntryCase{"first frame", 1,
                                [](Clip& main, Stage&) { main.enterFirstFrame(); }},
                      EntryCase{"gotoAndStop", 2, [](Clip& main, Stage&) { main.gotoAndStop(2); }},
                      EntryCase{"gotoAndPlay", 2, [](Clip& main, Stage&) { main.gotoAndPlay(2); }},
                      EntryCase{"nextFrame", 2, [](Clip& main, Stage&) { main.nextFrame(); }},
                      EntryCase{"prevFrame", 2,
                                [](Clip& main, Stage&) {
                                    main.gotoAndStop(3);
                                    main.prevFrame();
                                }},
                      EntryCase{"frame tick", 2, [](Clip&, Stage& stage) { stage.tickFrame(); }}),
    [](const auto& info) {
        std::string name = info.param.how;
        std::erase(name, ' ');
        return name;
    });

TEST(EnteringAFrame, ChildThatStaysIsNotEnteredAgain) {
    Journal journal;
    ClipPtr main = mainTimeline(journal, 2);
    main->enterFirstFrame();
    main->gotoAndStop(2);
    main->gotoAndStop(3);
    main->gotoAndStop(1);

    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "kept"), 1);
}

TEST(EnteringAFrame, FirstFrameOfTheRootRunsOnce) {
    Journal journal;
    ClipPtr main = mainTimeline(journal, 1);
    main->enterFirstFrame();
    main->enterFirstFrame();

    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "a"), 1);
    EXPECT_TRUE(main->hasEnteredFirstFrame());
}

}  // namespace
}  // namespace platform
