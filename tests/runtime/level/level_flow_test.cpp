/*
 * Plays levels through from the title to the end screen and back, and checks what one play may
 * leave behind for the next. start() hands the title, instructions, set-up and end frames to the
 * level's flow object, and the tests then tap buttons by name and advance the clock. Much of the
 * flow's work happens a millisecond or a fade after a frame is entered, so the advances between
 * taps are part of what is tested.
 */
#include "runtime/level/level_flow.h"

#include "runtime/level/level_clock.h"
#include "runtime/level/pause_and_mute.h"
#include "runtime/level/stage_pointer.h"
#include "tests/runtime/level/level_fixture.h"

namespace {

using namespace platform;
using runtime::Variant;

// A level with title (1), instructions (6), set-up (12), rooms p1 (14) and p2 (15) and the
// end screen (20), its buttons placed on their own scenes.
struct FlowFixture : runtime::testing::LevelFixture {
    void start(Variant variant) {
        build(variant);
        level->Var().declare("gameScore", runtime::FieldType::Number, 0.0);
        level->Var().declare("keyTaken", runtime::FieldType::Boolean, false);
        level->addLabel(15, "p2");
        // The scripts capture the flow object that this reference names, not the local variable,
        // so they stay valid after start() returns for as long as that object lives.
        runtime::LevelFlow& flow = level->flow();
        level->setFrameScript(1, [&flow] { flow.enterTitle(); });
        level->setFrameScript(6, [&flow] { flow.enterInstructions(); });
        level->setFrameScript(12, [&flow] { flow.enterSetup(); });
        level->setFrameScript(14, [this] { level->stop(); });
        level->setFrameScript(15, [this] { level->stop(); });
        level->setFrameScript(20, [&flow] { flow.enterEnd(); });
        // The buttons are 80 wide, so those at 300 and 500 cover x 300 to 380 and 500 to 580 and a
        // tap on one centre cannot hit the other.
        placeButton(1, 1, "playbtn", 300);
        placeButton(1, 1, "moregames", 500);
        placeButton(20, 20, "moregames", 500);
        placeButton(20, 20, "playAgain", 300);
        level->place(20, 20, [] {
            auto text = std::make_shared<TextField>("score_txt", Rect{0, 0, 200, 30});
            return text;
        });
        restart();
    }

    void placeButton(int first, int last, std::string name, double x) {
        level->place(first, last, [name, x] {
            auto button = box(name, {0, 0, 80, 40});
            button->setPosition(x, 300);
            return button;
        });
    }

    // Enters frame 1 again as a freshly loaded level would.
    void restart() {
        // build() has already entered frame 1 under its plain stop script, before the flow scripts
        // and buttons existed. Leaving for frame 2 and coming back makes enterTitle() run with the
        // buttons in place.
        level->gotoAndStop(2);
        level->gotoAndStop(1);
    }

    void tapNamed(const std::string& name) {
        host.tap(level->instance(name)->stageBounds().centre());
    }

    // The first millisecond arms the title buttons. The five after the tap cover the delayed part
    // of set-up, so the helper ends in p1 for both the Arrow and the TabBar variant.
    void playToFirstRoom() {
        host.advance(1);
        tapNamed("playbtn");
        host.advance(5);
    }
};

TEST_F(FlowFixture, TitleButtonsWorkOnlyOneMillisecondAfterEntryAndPlayGoesToTheFirstRoom) {
    start(Variant::Arrow);
    tapNamed("playbtn");
    EXPECT_EQ(level->currentLabel(), "start") << "not wired yet";
    host.advance(1);
    tapNamed("moregames");
    tapNamed("moregames");
    // Two taps give two opened pages, so this button stays armed after use.
    EXPECT_EQ(host.device().openedUrls.size(), 2u);
    tapNamed("playbtn");
    EXPECT_EQ(level->currentLabel(), "p1");
    // In this variant the tap itself reaches p1, while the stage handlers follow one millisecond
    // later.
    EXPECT_FALSE(host.stage().hasListeners(EventType::Press));
    host.advance(1);
    EXPECT_TRUE(host.stage().hasListeners(EventType::Press)) << "Main adds the stage handlers";
    host.advance(3000);
    EXPECT_EQ(level->clock().timeCount(), 3);
    EXPECT_EQ(clock->text(), "00:03");
}

TEST_F(FlowFixture, TabBarSetUpRunsMainBeforeTheJumpToTheFirstRoom) {
    start(Variant::TabBar);
    host.advance(1);
    tapNamed("playbtn");
    // Here the order is the reverse of the Arrow variant: the level waits on the set-up frame
    // until the delayed step has run, and only then shows the room.
    EXPECT_EQ(level->currentLabel(), "init");
    host.advance(1);
    EXPECT_EQ(level->currentLabel(), "p1");
    EXPECT_TRUE(host.stage().hasListeners(EventType::EnterFrame));
}

TEST_F(FlowFixture, LevelEndScoresStopsTheClockEmptiesTheBarAndShowsTheEndScreen) {
    start(Variant::Arrow);
    playToFirstRoom();
    host.advance(120000);
    // Input is switched off first so that the inputOn() check below shows gover_fun() turning it
    // back on. No time passes in between, because the Arrow variant jumps without a fade.
    level->mouse_disable_fun();
    level->gover_fun();
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_TRUE(level->inputOn());
    EXPECT_EQ(level->Var().number("gameScore"), 5000);
    EXPECT_FALSE(host.stage().hasListeners(EventType::Press));
    // The score field comes into being with frame 20 and gets its text one millisecond later.
    host.advance(1);
    auto* score = level->instance("score_txt")->asTextField();
    EXPECT_EQ(score->text(), "5000");
    host.advance(5000);
    EXPECT_EQ(level->clock().timeCount(), 120) << "the clock stopped";
    // A second end must not restart the clock or change its count of 120.
    level->gover_fun();
    EXPECT_EQ(level->clock().timeCount(), 120);
}

TEST_F(FlowFixture, PlayAgainResetsTheStoreAndReturnsToTheTitleWithSoundOn) {
    start(Variant::TabBar);
    playToFirstRoom();
    level->Var().setFlag("keyTaken", true);
    level->mute_fun();
    level->gover_fun();
    // The TabBar variant fades to the end screen, so the button can be tapped only after the fade
    // has given input back.
    host.advance(1000);
    EXPECT_EQ(level->currentLabel(), "gover");
    tapNamed("playAgain");
    // The store is reset within the tap, before the fade to the title has run.
    EXPECT_FALSE(level->Var().flag("keyTaken"));
    host.advance(1000);
    EXPECT_EQ(level->currentLabel(), "start");
    EXPECT_EQ(level->pauseAndMute().soundStatus(), 1);
    EXPECT_TRUE(level->inputOn());
}

TEST_F(FlowFixture, ALevelEndScheduledInOnePlayNeverEndsTheNext) {
    start(Variant::Arrow);
    playToFirstRoom();
    level->scheduleLevelEnd();
    level->scheduleLevelEnd();  // the exit view was left and entered again
    host.advance(1501);
    EXPECT_EQ(level->currentLabel(), "gover");
    host.advance(1);
    tapNamed("playAgain");
    playToFirstRoom();
    // Twice the 1501 ms delay set in build() is just over 3000, so an end left from the first play
    // would have come due by now.
    host.advance(3000);
    EXPECT_EQ(level->currentLabel(), "p1");
    EXPECT_FALSE(level->gameEnd());
}

// A puzzle's move bookkeeping runs on the play's timers: it outlives its view but never
// reaches the next play.
TEST_F(FlowFixture, PlayTimersOutliveTheViewAndDieWithThePlay) {
    start(Variant::Arrow);
    runtime::LevelOperations& operations = *level;  // as a kind reaches it
    int ran = 0;
    const auto count = [&ran] { ++ran; };
    // The refused callback is dropped, not kept for later: ran is still 1 after the first accepted
    // timer fires.
    EXPECT_FALSE(operations.afterInPlay(1, count)) << "no play before the first set-up";
    playToFirstRoom();
    operations.afterInPlay(301, count);
    level->gotoAndStop("p2");  // the view that started it is left
    host.advance(301);
    EXPECT_EQ(ran, 1);

    operations.afterInPlay(3000, count);
    level->gover_fun();
    host.advance(1);
    tapNamed("playAgain");
    playToFirstRoom();  // a new play
    // The wait is longer than the 3000 ms timer of the previous play, so an unchanged count means
    // that timer was cancelled.
    host.advance(4000);
    EXPECT_EQ(ran, 1);

    operations.afterInPlay(301, count);
    level->gotoAndStop("init");  // a set-up scene starts a new play
    host.advance(1000);
    EXPECT_EQ(ran, 1);

    operations.afterInPlay(10, count);
    // The level object is still held here, so the operations reference stays usable after the
    // shutdown.
    level->shutDown();
    host.advance(20);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(operations.afterInPlay(1, count)) << "no play after the unload";
}

TEST_F(FlowFixture, EveryPlayStartsWithThePointerZoneIdle) {
    start(Variant::TabBar);
    playToFirstRoom();
    host.press({100, 100});
    EXPECT_EQ(level->pointer().zone(), runtime::StagePointer::Pressed);
    level->gover_fun();
    // The release arrives after the level has ended, so the Pressed zone could carry over if a new
    // play did not reset it.
    host.release({100, 100});
    host.advance(1000);
    tapNamed("playAgain");
    host.advance(1000);
    playToFirstRoom();
    EXPECT_EQ(level->pointer().zone(), runtime::StagePointer::Idle);
}

TEST_F(FlowFixture, UnloadTakesTheLevelsHandlersOffTheStage) {
    start(Variant::Arrow);
    playToFirstRoom();
    level->scheduleLevelEnd();
    level->afterInPlay(301, [] {});
    host.stage().removeChild(level.get());
    // This drops the fixture's own reference; the checks below then cover the stage handlers and
    // the timers for the level end and the play.
    level.reset();
    EXPECT_FALSE(host.stage().hasListeners(EventType::Press));
    EXPECT_FALSE(host.stage().hasListeners(EventType::EnterFrame));
    EXPECT_EQ(host.engine().scheduler().pendingCount(), 0u);
    // Nothing is expected here: the time runs on so that a callback into the destroyed level would
    // show itself.
    host.advance(2000);
}

}  // namespace
