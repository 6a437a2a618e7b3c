/*
 * Checks what a press on a bar item does: it starts a drag, or it opens the close-up that the item
 * triggers. An opening press stores the view it came from in cframe, and the close button leads
 * back there and applies the close rule, which shows the item again, uses it up or hands over a
 * clip. The packages differ in whether the pressed item is hidden, kept visible or consumed. Most
 * tests go through the host's pointer; two call press_fun directly to reach its own guards.
 */
#include "runtime/level/item_press.h"

#include "tests/runtime/level/built_level_fixture.h"

namespace {

using namespace platform;
using Strings = std::vector<std::string>;

struct ItemPressFixture : runtime::testing::BuiltLevelFixture {
    DisplayObject* dragged() { return host.stage().dragged(); }
};

TEST_F(ItemPressFixture, ArrowHideOpensTheCloseUpAndStillDragsTheHiddenItem) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    const Point slot = centreOf(*jar);
    host.press(slot);
    EXPECT_EQ(level->currentLabel(), "p5");
    EXPECT_EQ(sounds(), Strings{"catch"});
    EXPECT_TRUE(level->windows().window());
    EXPECT_FALSE(jar->visible());
    // This package keeps the view to return to as a label, while the tab bar and arrow list levels
    // below keep a frame number.
    EXPECT_EQ(level->Var().text("cframe"), std::optional<std::string>("p1"));
    EXPECT_EQ(dragged(), jar.get());
    EXPECT_TRUE(shown("closebtn"));
    EXPECT_FALSE(shown("back_btn"));
    // The hidden jar is still being dragged, so letting go away from a target is a failed drop
    // like any other. It goes back to its slot, but only the close rule may show it again.
    host.move({300, 300});
    host.release({300, 300});
    EXPECT_EQ(sounds(), (Strings{"catch", "dropfail"}));
    EXPECT_FALSE(jar->visible()) << "hidden in its slot while the close-up shows";
    EXPECT_EQ(jar->parent(), level->bar().strip());
    EXPECT_DOUBLE_EQ(jar->x(), jar->field("vx"));
    EXPECT_FALSE(level->drag().draged());
}

TEST_F(ItemPressFixture, CloseRuleShowsTheItemAgainOrUsesItUpByItsGoal) {
    for (bool goalReached : {false, true}) {
        load("arrow.json");
        play();
        auto jar = give("jar");
        // A bystander: it shows that closing uses up the jar alone, and that a jar which is kept
        // also keeps its place in front.
        give("coin1");
        host.tap(centreOf(*jar));
        if (goalReached) level->Var().setFlag("keyTaken", true);
        tapNamed("closebtn");
        EXPECT_EQ(level->currentLabel(), "p1");
        EXPECT_FALSE(level->windows().window());
        EXPECT_FALSE(shown("closebtn"));
        if (goalReached) {
            EXPECT_EQ(barNames(), Strings{"coin1"});
        } else {
            EXPECT_TRUE(jar->visible());
            EXPECT_EQ(barNames(), (Strings{"jar", "coin1"}));
        }
    }
}

TEST_F(ItemPressFixture, ArrowCloseUpOpenedInAZoomViewClosesBackToItAndBackStillFindsTheRoom) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    // The zoom view has its own way back to the room. The close-up opened on top of it must return
    // to p3 without overwriting that way, or back_btn would no longer reach p1.
    tapNamed("pMc1");
    ASSERT_EQ(level->currentLabel(), "p3");
    host.tap(centreOf(*jar));
    EXPECT_EQ(level->currentLabel(), "p5");
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(shown("left_btn"));
    EXPECT_FALSE(shown("right_btn"));
    tapNamed("closebtn");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_TRUE(shown("back_btn"));
    tapNamed("back_btn");
    EXPECT_EQ(level->currentLabel(), "p1");
}

TEST_F(ItemPressFixture, ALevelEndDuringAPressInACloseUpLeavesTheNextGameFree) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    host.press(centreOf(*jar));
    ASSERT_EQ(level->currentLabel(), "p5");
    // The level ends with the jar still pressed and its close-up open. Any press, window or handle
    // carried over into the next game would make the coin press at the end be refused.
    level->gover_fun();
    host.release({100, 100});
    host.advance(10);
    tapNamed("playAgain");
    host.advance(10);
    play();
    EXPECT_FALSE(level->windows().window());
    EXPECT_FALSE(level->drag().draged());
    const DisplayPtr closedUp = level->drag().zomMc();
    // The test's own pointer keeps the old jar alive, so the handle need not have gone stale. What
    // matters is that it names nothing listed in the new bar.
    EXPECT_TRUE(!closedUp || !level->bar().isListed(*closedUp));
    auto coin = give("coin1");
    host.press(centreOf(*coin));
    EXPECT_EQ(sounds(), Strings{"catch"});
    EXPECT_EQ(host.stage().dragged(), coin.get());
}

TEST_F(ItemPressFixture, NoPressIsTakenOnceTheLevelIsOver) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    level->gover_fun();
    sounds().clear();
    Event press;
    press.stagePoint = centreOf(*jar);
    // Handed straight to the handler, so that the refusal is seen to come from press_fun and not
    // from the jar being out of the pointer's reach.
    level->itemPress().press_fun(*jar, press);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(level->currentLabel(), "gover") << "no close-up opens";
    EXPECT_FALSE(level->drag().draged());
}

TEST_F(ItemPressFixture, ShowAgainDoesNotBringBackAnItemUsedUpInsideTheCloseUp) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    host.tap(centreOf(*jar));
    // Takes the jar out of the bar while its close-up is open. The close rule must then notice
    // that the item is no longer there, since it would otherwise make a detached item visible.
    level->remove_inv_item("jar");
    tapNamed("closebtn");
    EXPECT_TRUE(barNames().empty());
    EXPECT_FALSE(jar->visible());
    EXPECT_EQ(jar->parent(), nullptr);
}

TEST_F(ItemPressFixture, APressWhileAnotherIsInProgressIsIgnored) {
    load("arrow.json");
    play();
    auto coin = give("coin1");
    auto jar = give("jar");
    host.press(centreOf(*coin));
    sounds().clear();
    Event second;
    second.stagePoint = centreOf(*jar);
    // The pointer is busy with the coin, so the second press goes to the handler directly. Had it
    // been taken, the jar would have sounded catch and opened p5.
    level->itemPress().press_fun(*jar, second);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(level->currentLabel(), "p1");
    EXPECT_EQ(jar->parent(), level->bar().strip());
}

TEST_F(ItemPressFixture, InsideACloseUpATriggerItemIsDraggedLikeAnyOther) {
    load("arrow.json");
    play();
    auto jar = give("jar");
    host.tap(centreOf(*jar));
    level->windows().closeWindow();  // the guard also refuses the close-up's own label
    // The opening tap hid the jar, and it has to show again before the pointer can hit it.
    jar->setVisible(true);
    host.press(centreOf(*jar));
    EXPECT_EQ(level->currentLabel(), "p5");
    EXPECT_EQ(dragged(), jar.get());
    // A second opening would have stored p5 here, and closing would then lead back into the
    // close-up itself.
    EXPECT_EQ(level->Var().text("cframe"), std::optional<std::string>("p1"));
}

TEST_F(ItemPressFixture, TabBarHideStartsNoDragButItsReleaseStillFails) {
    load("tab_bar.json");
    play();
    auto mail = give("mail1");
    host.press(centreOf(*mail));
    EXPECT_EQ(level->currentLabel(), "p7");
    // In contrast to the arrow jar, hiding the item here means that nothing follows the pointer.
    // The hold remains all the same, so the release still runs the failed drop and leaves the item
    // hidden.
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_FALSE(mail->visible());
    EXPECT_DOUBLE_EQ(level->Var().number("cframe"), 17);
    EXPECT_TRUE(level->drag().draged()) << "the press lasts until its release";
    host.release({100, 100});
    EXPECT_EQ(sounds(), (Strings{"catch", "dropfail"}));
    EXPECT_FALSE(mail->visible());
    tapNamed("closebtn");
    EXPECT_EQ(sounds().back(), "button");
    EXPECT_EQ(level->currentFrame(), 17);
    EXPECT_TRUE(mail->visible()) << "its close rule shows it again";
}

TEST_F(ItemPressFixture, TabBarFrameGuardDragsTheItemInsideTheCloseUps) {
    load("tab_bar.json");
    play();
    auto mail = give("mail1");
    // Entering by label leaves mail1 visible and opens no window, so only the frame now showing
    // can tell the press that it is inside a close-up.
    level->gotoAndStop(std::string_view("p7"));
    host.press(centreOf(*mail));
    EXPECT_EQ(dragged(), mail.get());
    EXPECT_TRUE(mail->visible());
}

TEST_F(ItemPressFixture, CancelAndConsumeEndsThePressAtOnceAndTheItemLeavesTheBar) {
    load("arrow_list.json");
    play();
    give("wheel1");
    auto key = give("key1");
    // The whole press is over within this call: it sounds as a failed drop, the key leaves the bar
    // and the held handle is cleared before the pointer is released.
    host.press(centreOf(*key));
    EXPECT_EQ(sounds(), (Strings{"catch", "dropfail"}));
    EXPECT_EQ(level->currentLabel(), "p5");
    EXPECT_EQ(barNames(), Strings{"wheel1"});
    EXPECT_FALSE(level->drag().draged());
    EXPECT_FALSE(level->drag().tempMc());
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_DOUBLE_EQ(level->Var().number("cframe"), 4);
    EXPECT_TRUE(shown("closebtn1"));
    host.release(centreOf(*key));
    EXPECT_EQ(sounds().size(), 2u) << "the later release finds no press";
}

TEST_F(ItemPressFixture, ClosingHandsTheCloseUpsClipToTheBarUntilItsGoalIsReached) {
    load("arrow_list.json");
    play();
    // The key is consumed by its own press, so what closing puts in the bar is anim8, the clip
    // from the close-up. Pressing that clip opens p5 again and takes it out of the bar, and once
    // keyTaken is set closing gives nothing back.
    host.press(centreOf(*give("key1")));
    host.release({10, 10});
    tapNamed("closebtn1");
    EXPECT_EQ(level->currentLabel(), "p1");
    // The clip flies to the bar like a taken item and is listed only after it settles.
    host.advance(501);
    EXPECT_EQ(barNames(), Strings{"anim8"});
    host.press(centreOf(*level->bar().items()[0]));
    host.release({10, 10});
    EXPECT_EQ(level->currentLabel(), "p5") << "the composite item opens its close-up again";
    EXPECT_TRUE(barNames().empty());
    level->Var().setFlag("keyTaken", true);
    tapNamed("closebtn1");
    // Waits out the time of a flight, so that an empty bar proves none was started.
    host.advance(501);
    EXPECT_TRUE(barNames().empty());
}

TEST_F(ItemPressFixture, KeepVisibleLeavesThePlankAtItsPressPointWithoutADrag) {
    load("tab_bar_view_lists.json");
    play();
    auto wood = give("wood1");
    host.press(centreOf(*wood));
    EXPECT_EQ(level->currentLabel(), "p4");
    EXPECT_TRUE(level->windows().window1());
    EXPECT_TRUE(wood->visible());
    EXPECT_EQ(dragged(), nullptr);
    // Puts the plank back on the strip and ends the first press; without this the second one would
    // be ignored as a press during a press.
    host.release({100, 100});
    EXPECT_EQ(wood->parent(), level->bar().strip());
    host.press(centreOf(*wood));
    EXPECT_EQ(dragged(), wood.get()) << "inside the close-up the plank drags";
}

TEST_F(ItemPressFixture, KeepVisibleHidesTheCompositeOnceAPlankIsIn) {
    load("tab_bar_view_lists.json");
    play();
    level->windows().setWindow1();
    // With one plank counted the press still opens p4 but hides the item, whereas the plank in the
    // test above stays visible when it opens the same view.
    level->Var().setNumber("hittedNum2", 1);
    auto woods = give("woods");
    host.press(centreOf(*woods));
    EXPECT_EQ(level->currentLabel(), "p4");
    EXPECT_FALSE(woods->visible());
}

// The mended board close-up: the bar never holds a second board.
TEST_F(ItemPressFixture, ConsumeCasesRunTheFirstThatTakesTheItem) {
    const auto padlockTrigger = [](runtime::LevelPackage& package) {
        for (const char* flag : {"cubvar", "key1Hitted"})
            package.var.push_back({flag, runtime::VarType::Boolean, {}});
        runtime::CloseUpTrigger& trigger = package.closeUpTriggers[0];
        trigger.items = {"key1", "anim8", "board"};
        runtime::Step removeBoard;
        removeBoard.op = runtime::Step::Op::RemoveInvItem;
        removeBoard.item = "board";
        runtime::Step removeKey = removeBoard;
        removeKey.item = "key1";
        // The op stays at its default, which sets the named flag, as the second row of the table
        // below confirms.
        runtime::Step setHit;
        setHit.flag = "key1Hitted";
        // Each case lists items, conditions and steps; an empty item list takes whatever was
        // pressed, and an empty condition list is met at once. With cubvar set, key1 meets the
        // first case and the board goes. Without it the second case sets the flag and removes the
        // key. A pressed board fits neither and falls to the third.
        trigger.consume = {
            {{"key1"}, {{runtime::Condition::Kind::FlagSet, "cubvar", 0}}, {removeBoard}},
            {{"key1"}, {}, {setHit, removeKey}},
            {{}, {}, {removeBoard}},
        };
    };
    const struct {
        bool cubvar;
        const char* pressed;
        Strings left;
        bool hitFlag;
    } cases[] = {
        {true, "key1", {"key1"}, false},
        {false, "key1", {"board"}, true},
        {true, "board", {"key1"}, false},
    };
    for (const auto& c : cases) {
        load("arrow_list.json", padlockTrigger);
        play();
        level->Var().setFlag("cubvar", c.cubvar);
        auto key = give("key1");
        auto board = give("board");
        host.tap(centreOf(std::string(c.pressed) == "key1" ? *key : *board));
        EXPECT_EQ(barNames(), c.left) << c.pressed << " cubvar " << c.cubvar;
        EXPECT_EQ(level->Var().flag("key1Hitted"), c.hitFlag);
    }
}

// The whole road of the arrow fixture's jar: taken in a view, opened from the bar, filled with
// both coins inside its close-up, and closed again.
TEST_F(ItemPressFixture, CoinsTakenInAViewFillTheJarInsideItsCloseUp) {
    load("arrow.json");
    play();
    tapNamed("pMc1");
    for (const char* holder : {"holder1.coin1", "holder2.coin2", "holder3.jar"}) {
        tapNamed(holder);
        host.advance(501);
    }
    ASSERT_EQ(barNames(), (Strings{"coin1", "coin2", "jar"}));
    const std::shared_ptr<DisplayObject> jar = level->bar().items()[2];
    host.tap(centreOf(*jar));
    ASSERT_EQ(level->currentLabel(), "p5");
    for (std::size_t i = 0; i < 2; ++i) {
        // Index 0 serves for both coins: when the first has been used up, the second moves to the
        // front and the jar stays behind it.
        const std::shared_ptr<DisplayObject> coin = level->bar().items()[0];
        dragTo(*coin, centreOf(*named("board")));
        host.advance(501);
    }
    EXPECT_TRUE(level->Var().flag("coin1Hitted"));
    EXPECT_TRUE(level->Var().flag("coin2Hitted"));
    EXPECT_EQ(named("board")->asClip()->currentFrame(), 2);
    EXPECT_EQ(barNames(), Strings{"jar"});
    tapNamed("closebtn");
    EXPECT_EQ(level->currentLabel(), "p3");
    EXPECT_TRUE(jar->visible());
}

}  // namespace
