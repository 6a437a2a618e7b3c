/*
 * Opens the Game1 level from the shell's menu, plays it to a chosen moment, presses home and
 * checks that the level is gone. Weak pointers taken before the press show whether its objects
 * were destroyed and not just hidden. The plain tests cover the title screen, reopening, and home
 * during an item's flight. The parameterised test runs one body over a table of moments, each
 * reached by a member function of the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game1_fixture.h"

namespace shell::testing {
namespace {

using platform::DisplayObject;

class Game1ShellTest : public Game1Fixture {};

TEST_F(Game1ShellTest, OpensOnItsTitleScreenBelowTheHomeButton) {
    openGame1();
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->currentLabel(), "start");
    EXPECT_TRUE(play::findOnStage(host.stage(), "playbtn")->isOnStage());
    // A weak pointer doesn't keep the level alive, so it expires after home only if nothing else
    // still owns the level.
    const std::weak_ptr<DisplayObject> level = game()->self();

    // The hit test must return the home button itself. If a part of the level lay above it here,
    // that part would take the press.
    const platform::Point home = find("menu.home")->stageBounds().centre();
    EXPECT_EQ(host.stage().targetAt(home), find("menu.home"));
    goHome();
    expectNothingOfTheLevelLeft();
    EXPECT_TRUE(level.expired());
}

TEST_F(Game1ShellTest, OpeningAgainGivesAFreshLevelAtItsTitleScreen) {
    openGame1();
    const auto initial = stateOfGame();
    const std::weak_ptr<DisplayObject> first = game()->self();
    enterBasketView();
    pressNamed("oyster1");
    advance(600);
    ASSERT_EQ(game()->Var().describe("oyster1Taken"), "true");
    ASSERT_EQ(game()->bar().items().size(), 1u);
    // Play must have changed the state, or finding the initial state again after reopening would
    // prove nothing.
    ASSERT_NE(stateOfGame(), initial);
    goHome();
    ASSERT_TRUE(first.expired());

    openGame1();
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->currentLabel(), "start");
    EXPECT_EQ(stateOfGame(), initial);
    EXPECT_TRUE(game()->bar().items().empty());
    enterBasketView();
    EXPECT_TRUE(play::findOnStage(host.stage(), "oyster1")->visible()) << "back in its basket";
}

TEST_F(Game1ShellTest, TheHomeButtonTakesPressesWhileTheLevelsInputIsOff) {
    openGame1();
    enterBasketView();
    pressNamed("oyster1");
    ASSERT_FALSE(game()->inputOn()) << "the item flies to the bar";
    goHome();
    EXPECT_EQ(menu().currentLabel(), "start");
    expectNothingOfTheLevelLeft();
}

// Declared ahead because Moment points to a member of this class, while the class takes Moment as
// its parameter type.
class HomeMidPlayTest;

// A moment of play at which home is pressed.
struct Moment {
    std::string name;
    void (HomeMidPlayTest::*reach)();
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure message
// instead of raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class HomeMidPlayTest : public Game1ShellTest, public ::testing::WithParamInterface<Moment> {
public:
    // Built inside the class because the functions it lists are protected. The names become test
    // name suffixes, so they must be unique and valid in an identifier.
    static std::vector<Moment> moments() {
        return {{"BeforeTheLoadCompletes", &HomeMidPlayTest::beforeTheLoadCompletes},
                {"OnTheTitleScreen", &HomeMidPlayTest::openGame1},
                {"DuringAFlyToTheBar", &HomeMidPlayTest::duringAFlyToTheBar},
                {"DuringADragFromTheBar", &HomeMidPlayTest::duringADragFromTheBar},
                {"DuringTheLevelEndDelay", &HomeMidPlayTest::duringTheLevelEndDelay}};
    }

protected:
    void reachMoment() { (this->*GetParam().reach)(); }

    // No time is advanced after the click, so the load is still pending when home is pressed.
    void beforeTheLoadCompletes() { openLevel(1); }
    void duringAFlyToTheBar() {
        openGame1();
        enterBasketView();
        pressNamed("oyster1");
        advance(20);  // before even the pick-up sound
        ASSERT_FALSE(game()->inputOn());
    }
    // The item in the bar, pressed and moved up into the view: the level drags it.
    void duringADragFromTheBar() {
        openGame1();
        enterBasketView();
        pressNamed("oyster1");
        advance(600);
        const platform::Point from =
            play::findOnStage(host.stage(), "oyster1")->stageBounds().centre();
        host.move(from);
        host.press(from);
        // Five moves of 40 each, so the pointer ends 200 above the item's centre with the button
        // still held.
        for (int step = 1; step <= 5; ++step) host.move({from.x, from.y - 40.0 * step});
        ASSERT_NE(host.stage().dragged(), nullptr);
    }
    // The key is in the exit's keyhole; the exit clip has reached its end frame, which started
    // the level-end delay, and 700 of its 1501 ms have passed.
    void duringTheLevelEndDelay() {
        playWalkthroughThrough("expect flag keyHitted true");
        if (HasFatalFailure()) return;
        platform::Clip* exit = game()->clipInstance("board");
        ASSERT_NE(exit, nullptr);
        // The limit of 100 frames lets an exit clip that never reaches its end fail the next
        // assertion instead of looping forever.
        for (int frame = 0; frame < 100 && exit->currentFrame() < exit->totalFrames(); ++frame)
            nextFrame();
        ASSERT_EQ(exit->currentFrame(), exit->totalFrames());
        advance(700);
        ASSERT_EQ(game()->currentLabel(), "p32");
        ASSERT_FALSE(game()->gameEnd());
    }
};

TEST_P(HomeMidPlayTest, LeavesNothingOfTheLevelToRun) {
    reachMoment();
    // A failed ASSERT returns only from the function it stands in, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    LevelLoader* loader = shownLoader();
    ASSERT_NE(loader, nullptr);
    const std::weak_ptr<DisplayObject> shownLoaderHandle = loader->self();
    // Before the load completes there is no game. The empty weak pointer then counts as expired,
    // so the check after home holds for that moment too.
    const std::weak_ptr<DisplayObject> level =
        game() ? game()->self() : std::shared_ptr<DisplayObject>();
    const auto sounds = soundsPlayed();
    const std::size_t lines = logger.lines.size();
    const auto ticks = static_cast<std::size_t>(linesLogged("111"));

    pressHome();
    expectNothingOfTheLevelLeft();
    EXPECT_TRUE(shownLoaderHandle.expired());
    EXPECT_TRUE(level.expired());

    // In the level-end case 801 of the 1501 ms remain, so a delay that survived home would fire
    // within this wait.
    advance(5000);
    expectNothingOfTheLevelLeft();
    EXPECT_EQ(soundsPlayed(), sounds) << "a sound of the level played after home";
    // Both sides count growth since before home: five shell ticks give 5 on each side, and one
    // line of other text would make the left side 6.
    EXPECT_EQ(logger.lines.size() - lines, static_cast<std::size_t>(linesLogged("111")) - ticks)
        << "only the shell's tick logs";
    EXPECT_EQ(menu().loaderField(1)->level(), nullptr) << "a fresh, empty loader";
    EXPECT_FALSE(menu().loaderField(1)->isPending());
}

INSTANTIATE_TEST_SUITE_P(Game1, HomeMidPlayTest, ::testing::ValuesIn(HomeMidPlayTest::moments()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shell::testing
