/*
 * Drops items on targets in built levels and checks which drops count and what a counted drop
 * changes. A typical test loads a JSON package, starts play, puts an item in the bar, enters the
 * target's view and drags with the host's pointer. The outcome is read back from the flags and
 * counters in Var, the frame of the target clip, the names left in the bar and the sounds played.
 * Where a case needs a different rule, the callback given to load edits the package first.
 */
#include "runtime/level/drop_rules.h"

#include "runtime/level/stage_pointer.h"
#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;
using Strings = std::vector<std::string>;

struct DropFixture : runtime::testing::BuiltLevelFixture {
    // Null when the name finds nothing in the view now showing, which the delayed check test uses
    // to tell that a view has gone. Other tests dereference the result at once, so they must enter
    // the target's view first.
    Clip* clip(const std::string& path) const {
        DisplayObject* found = named(path);
        return found ? found->asClip() : nullptr;
    }
    void enter(const char* label) { level->gotoAndStop(std::string_view(label)); }
};

TEST_F(DropFixture, SingleItemHitsByBoundingBoxesOfTheHitAreaNotByThePointer) {
    const struct {
        const char* what;
        Point offset;  // from the hit area's centre to where the item is released
        bool hit;
    } cases[] = {
        {"centred", {0, 0}, true},
        {"pointer outside, boxes overlap", {-35, 0}, true},
        {"boxes clear", {-70, 0}, false},
    };
    for (const auto& c : cases) {
        // Loaded anew for each case, because a hit leaves the flag set, the board on frame 2 and
        // the bar empty.
        load("arrow.json");
        play();
        auto key = give("key");
        enter("p4");
        const Point hit = centreOf(*named("board.hit"));
        dragTo(*key, {hit.x + c.offset.x, hit.y + c.offset.y});
        EXPECT_EQ(level->Var().flag("keyHitted"), c.hit) << c.what;
        EXPECT_EQ(clip("board")->currentFrame(), c.hit ? 2 : 1) << c.what;
        EXPECT_EQ(sounds(), (Strings{"catch", c.hit ? "drop" : "dropfail"})) << c.what;
        EXPECT_EQ(barNames().empty(), c.hit) << c.what;
        if (c.hit) {
            EXPECT_FALSE(key->visible()) << "the arrow variant hides a used item";
        } else {
            EXPECT_EQ(key->parent(), level->bar().strip());
        }
    }
}

TEST_F(DropFixture, OnlyTheFirstRuleOfTheViewThatTakesTheItemIsTried) {
    load("arrow.json", [](runtime::LevelPackage& package) {
        runtime::DropRule wider = package.dropRules[0];
        // With no hit area and a flag of its own, the copy would set code_52 if the search went on
        // past the first rule.
        wider.hitArea.clear();
        wider.flag = "code_52";
        package.dropRules.push_back(wider);
    });
    play();
    auto key = give("key");
    enter("p4");
    const Rect door = named("board")->stageBounds();
    // Ten units in from the board's corner is on the board but misses the inner hit area, so the
    // first rule claims the key and then fails it.
    dragTo(*key, {door.x + 10, door.y + 10});
    EXPECT_FALSE(level->Var().flag("code_52")) << "the later rule is never looked at";
    EXPECT_EQ(sounds().back(), "dropfail");
}

TEST_F(DropFixture, ATargetThatHasPlayedOnIsNoLongerInItsWaitingState) {
    load("arrow.json");
    play();
    auto key = give("key");
    enter("p4");
    // Standing on frame 3, the board is not in the state the rule waits for. A release right on
    // the hit area must therefore fail and must also leave the clip where it is.
    clip("board")->gotoAndStop(3);
    dragTo(*key, centreOf(*named("board.hit")));
    EXPECT_FALSE(level->Var().flag("keyHitted"));
    EXPECT_EQ(clip("board")->currentFrame(), 3);
}

TEST_F(DropFixture, TargetStatesByFrameOrLabelAndTargetActions) {
    using runtime::Step;
    // A FrameRef names a frame by number or, with 0, by label. Label s1 begins at frame 3 of the
    // board: a clip standing on 4 still counts as being in it, one on 2 has not reached it, and
    // playing from s1 shows frame 3. A rule whose state does not match leaves the clip on its
    // standing frame.
    const struct {
        const char* what;
        runtime::FrameRef state;
        Step::Op op;
        runtime::FrameRef to;
        int standing;  // the frame the target shows at the release
        int after;
        bool hit;
    } cases[] = {
        {"frame state, play from frame 3", {2, {}}, Step::Op::PlayFrom, {3, {}}, 2, 3, true},
        {"frame state not shown", {2, {}}, Step::Op::PlayFrom, {3, {}}, 1, 1, false},
        {"label state, play from a label", {0, "s1"}, Step::Op::PlayFrom, {0, "s1"}, 4, 3, true},
        {"label state not reached", {0, "s1"}, Step::Op::PlayFrom, {4, {}}, 2, 2, false},
        {"stop on a frame", {1, {}}, Step::Op::StopAt, {2, {}}, 1, 2, true},
    };
    for (const auto& c : cases) {
        load("arrow.json", [&c](runtime::LevelPackage& package) {
            runtime::DropRule& rule = package.dropRules[0];
            rule.targetState = c.state;
            rule.targetAction.op = c.op;
            rule.targetAction.at = c.to;
        });
        play();
        auto key = give("key");
        enter("p4");
        clip("board")->gotoAndStop(c.standing);
        dragTo(*key, centreOf(*named("board.hit")));
        EXPECT_EQ(level->Var().flag("keyHitted"), c.hit) << c.what;
        EXPECT_EQ(clip("board")->currentFrame(), c.after) << c.what;
    }
}

TEST_F(DropFixture, GroupMembersShowTheirPieceAndTheLastCompletesTheBoard) {
    load("arrow.json");
    play();
    auto coin2 = give("coin2");
    auto coin1 = give("coin1");
    enter("p5");
    // The second coin goes in first, so completion cannot depend on the order of the members. One
    // flag of two reveals that coin's piece but keeps the board on frame 1.
    dragTo(*coin2, centreOf(*named("board")));
    EXPECT_TRUE(level->Var().flag("coin2Hitted"));
    EXPECT_TRUE(shown("board.coin2"));
    EXPECT_FALSE(shown("board.coin1"));
    EXPECT_EQ(clip("board")->currentFrame(), 1);
    EXPECT_EQ(barNames(), Strings{"coin1"});
    dragTo(*coin1, centreOf(*named("board")));
    EXPECT_EQ(clip("board")->currentFrame(), 2);
    EXPECT_TRUE(barNames().empty());
}

TEST_F(DropFixture, AMemberFlagSetElsewhereCountsTowardCompletion) {
    load("arrow.json");
    play();
    // Only coin2 is ever dropped. The board still completes, because the check reads the members'
    // flags and does not count drops.
    level->Var().setFlag("coin1Hitted", true);
    auto coin2 = give("coin2");
    enter("p5");
    dragTo(*coin2, centreOf(*named("board")));
    EXPECT_EQ(clip("board")->currentFrame(), 2);
}

TEST_F(DropFixture, CountedGroupCompletesAtOnceWhenTheCounterReachesItsSize) {
    load("arrow_list.json");
    play();
    auto wheel1 = give("wheel1");
    auto wheel2 = give("wheel2");
    enter("p3");
    // Both wheels share the counter hittedNum1. The first drop makes it 1 and reveals w1 while the
    // clip stays on frame 1; the second makes it 2, the size of the group, and the clip is on
    // frame 2 without the test advancing the clock.
    dragTo(*wheel1, centreOf(*named("anim1.hitmc")));
    EXPECT_DOUBLE_EQ(level->Var().number("hittedNum1"), 1);
    EXPECT_TRUE(shown("anim1.w1"));
    EXPECT_EQ(clip("anim1")->currentFrame(), 1);
    dragTo(*wheel2, centreOf(*named("anim1.hitmc")));
    EXPECT_DOUBLE_EQ(level->Var().number("hittedNum1"), 2);
    EXPECT_EQ(clip("anim1")->currentFrame(), 2);
    // Fails only for a wheel that is both visible and still parented; being hidden or being
    // detached is enough by itself.
    EXPECT_FALSE(wheel1->visible() && wheel1->parent()) << "used items leave the bar";
}

TEST_F(DropFixture, CountedGroupWithoutCompletionOnlyCounts) {
    load("tab_bar_view_lists.json");
    play();
    auto wood1 = give("wood1");
    enter("p4");
    dragTo(*wood1, centreOf(*named("woods.hitmc")));
    // The count and the revealed piece do not depend on a completion; the rule has none here, so
    // the clip rests on frame 1.
    EXPECT_DOUBLE_EQ(level->Var().number("hittedNum2"), 1);
    EXPECT_TRUE(shown("woods.w1"));
    EXPECT_EQ(clip("woods")->currentFrame(), 1);
}

// The Doll board's delayed check, set on the plank rule of the fixture.
struct DelayedCheckFixture : DropFixture {
    void SetUp() override {
        load("tab_bar_view_lists.json", [](runtime::LevelPackage& package) {
            runtime::DropRule& planks = package.dropRules[0];
            planks.hasCompletion = true;
            planks.check = runtime::DropRule::Check::Delayed;
            planks.completion.op = runtime::Step::Op::PlayFrom;
            planks.completion.at = {2, {}};
        });
        play();
        // Starting from 1, the single drop of wood1 brings the counter to 2 and fills the group,
        // so every test of this fixture begins with the check already waiting.
        level->Var().setNumber("hittedNum2", 1);
        wood1 = give("wood1");
        enter("p4");
        dragTo(*wood1, centreOf(*named("woods.hitmc")));
    }
    DisplayPtr wood1;
};

TEST_F(DelayedCheckFixture, PlaysTheTargetOnlyAfterTheDelay) {
    EXPECT_EQ(clip("woods")->currentFrame(), 1);
    // The delay is 250 ms: at 249 the target must still be waiting, and one more millisecond runs
    // the check.
    host.advance(249);
    EXPECT_EQ(clip("woods")->currentFrame(), 1);
    host.advance(1);
    EXPECT_EQ(clip("woods")->currentFrame(), 2);
}

TEST_F(DelayedCheckFixture, DoesNothingWhenTheViewWasLeftOrTheTargetMovedOn) {
    // A frameAfter of 0 marks a target that is gone together with its view. In the last case the
    // view is back and woods stands on frame 1 when the delay ends, so the check plays it to 2:
    // what counts is the state at that moment, not whether the view was left in between.
    const struct {
        const char* what;
        std::function<void(DelayedCheckFixture&)> meanwhile;
        int frameAfter;
    } cases[] = {
        {"view left", [](DelayedCheckFixture& f) { f.enter("p1"); }, 0},
        {"target moved on", [](DelayedCheckFixture& f) { f.clip("woods")->gotoAndStop(4); }, 4},
        {"view left and entered again",
         [](DelayedCheckFixture& f) {
             f.enter("p1");
             f.enter("p4");
             f.clip("woods")->gotoAndStop(1);
         },
         2},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp once for this test. Running it again gives each case
        // a new level with its own pending check and the full delay ahead of it.
        SetUp();
        c.meanwhile(*this);
        host.advance(250);
        Clip* woods = clip("woods");
        if (c.frameAfter == 0) {
            EXPECT_EQ(woods, nullptr) << c.what;
        } else {
            ASSERT_NE(woods, nullptr) << c.what;
            EXPECT_EQ(woods->currentFrame(), c.frameAfter) << c.what;
        }
    }
}

TEST_F(DropFixture, LeavingTheStagePutsTheItemBackSilentlyAndTheReleaseDoesNothing) {
    load("arrow.json");
    play();
    auto key = give("key");
    enter("p4");
    host.press(centreOf(*key));
    host.move(centreOf(*named("board.hit")));
    // Leaving ends the drag by itself: the key returns to the slot position kept in its vx field,
    // no dropfail sounds, and the pressed handle is cleared. The release that follows over the hit
    // area thus finds nothing to drop.
    host.leave();
    EXPECT_EQ(key->parent(), level->bar().strip());
    EXPECT_DOUBLE_EQ(key->x(), key->field("vx"));
    EXPECT_EQ(host.stage().dragged(), nullptr);
    EXPECT_FALSE(level->drag().curMc());
    host.release(centreOf(*named("board.hit")));
    EXPECT_EQ(sounds(), Strings{"catch"});
    EXPECT_FALSE(level->Var().flag("keyHitted"));
}

TEST_F(DropFixture, TabBarReleaseTakesThePointerZoneStepWithOrWithoutAPress) {
    load("tab_bar.json");
    play();
    // No item is under this press, yet the pointer zone goes to Pressed and the release takes it
    // back to Idle. The empty sound list shows that no failed drop is made of it.
    host.press({400, 100});
    EXPECT_EQ(level->pointer().zone(), runtime::StagePointer::Pressed);
    host.release({400, 100});
    EXPECT_EQ(level->pointer().zone(), runtime::StagePointer::Idle);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(DropFixture, TabBarSingleRuleDoesNotHideTheItem) {
    load("tab_bar.json");
    play();
    auto tube = give("tube");
    enter("p5");
    dragTo(*tube, centreOf(*named("board2.hitmc")));
    EXPECT_TRUE(level->Var().flag("tubeHitted"));
    EXPECT_EQ(clip("board2")->currentFrame(), 2);
    // The counterpart of the arrow test, where a hit hides the key. Here the flag and the frame
    // tell of the hit while the item's own visibility is untouched.
    EXPECT_TRUE(tube->visible());
}

}  // namespace
