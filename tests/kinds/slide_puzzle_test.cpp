/*
 * Plays two puzzles by pressing their pieces on the stage: eight balls that slide between ten
 * spots, and a row of six tiles that swap with a neighbour. One press selects a piece and lights
 * where it can go, a press on a lit place starts the move, and the move ends on the level's clock.
 * A move that ends on the goal while the gate flag holds sets the solved flag and plays the
 * reveal. So tests set the gate before the last move and let time pass between moves. The last
 * tests feed the validator instances with one fault each.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "kind_test.h"
#include "kinds/params.h"

namespace kinds::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Entry ball - 1 is the spot a ball starts on: ball 7 on spot 4. Spots 9 and 10 are left empty.
constexpr int kBallStart[] = {2, 5, 6, 7, 1, 3, 4, 8};

// Spot k stands 50 px right of spot k - 1; each ball starts on its start spot.
double spotX(int spot) {
    return 50.0 * spot;
}

json ballBoard(const json& changes = json::object()) {
    json children = json::array();
    for (int spot = 1; spot <= 10; ++spot)
        children.push_back(picture(numbered("b", spot), spotX(spot), 0));
    // A ball lies exactly over its start spot, so a press at the centre of either hits the same
    // point.
    for (int ball = 1; ball <= 8; ++ball)
        children.push_back(picture(numbered("a", ball), spotX(kBallStart[ball - 1]), 0));
    children.push_back(picture("scissor", 0, 100));
    const json params = {{"gate", "code_puzz2"},
                         {"solved", "code_puzz2Hitted"},
                         {"end", 12},
                         {"input_on", 11},
                         {"end_action", {{"do", "add_list_fun"}, {"item", "scissor"}}}};
    return instanceOf("BallSlideBoard", "ball_board", children, overlay(params, changes));
}

json tileRow(const json& changes = json::object()) {
    json children = json::array();
    for (int tile = 1; tile <= 6; ++tile)
        children.push_back(picture(numbered("b", tile), 60.0 * tile, 0));
    const json params = {{"gate", "code_puzz1"},
                         {"solved", "code_puzz1Hitted"},
                         {"end", 13},
                         {"input_on", 12},
                         {"end_action", {{"do", "set"}, {"flag", "code_413423"}}}};
    return instanceOf("TileSwapRow", "tile_row", children, overlay(params, changes));
}

// A shortest solution of the ball board, as (ball, spot it moves to).
const std::vector<std::pair<int, int>> kBallSolution = {
    {2, 9}, {8, 5},  {7, 8}, {2, 4}, {8, 10}, {3, 5}, {3, 9}, {4, 6}, {7, 5}, {2, 8}, {5, 4},
    {8, 7}, {7, 10}, {2, 5}, {5, 8}, {3, 4},  {2, 9}, {3, 1}, {2, 4}, {4, 5}, {4, 9}, {5, 5},
    {2, 8}, {5, 6},  {2, 5}, {6, 4}, {6, 8},  {4, 4}, {2, 9}, {4, 3}, {2, 4}, {6, 5}};

// A shortest solution of the tile row, as (selected tile, its partner).
const std::vector<std::pair<int, int>> kTileSolution = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4},
                                                        {1, 5}, {2, 5}, {4, 5}, {3, 5}, {1, 6},
                                                        {2, 6}, {4, 6}, {3, 6}, {5, 6}};

class SlidePuzzleTest : public KindTest {
protected:
    SlidePuzzleTest() {
        level.declareFlags({"code_puzz2", "code_puzz2Hitted", "scissorTaken", "code_puzz1",
                            "code_puzz1Hitted", "code_413423"});
    }

    // Virtual time with the frame ticks and tweens that go with it.
    void advance(platform::Millis ms) {
        // Whatever the length, this is one tween update and one frame tick. The clock goes first,
        // so the tweens are updated at the new time.
        level.clock.runUntil(level.clock.now() + ms);
        level.tweens.update();
        tick();
    }

    // The spot must be one the ball lights. 301 ms is enough for it to land; a press before that
    // would be lost, because the board takes no input while a ball moves.
    void moveBall(int ball, int spot) {
        press(numbered("a", ball));
        press(numbered("b", spot));
        advance(301);
    }

    void swapTiles(int selected, int partner) {
        press(numbered("b", selected));
        press(numbered("b", partner));
        advance(301);
    }

    // Lists lit spots by number, not in the order they lit, with the first filter's colour, such
    // as b9 247,9,81. Tiles are named b1 to b6, so this serves the row too.
    std::vector<std::string> glowing(int spots) const {
        std::vector<std::string> lit;
        for (int k = 1; k <= spots; ++k) {
            const platform::DisplayObject* spot = child(numbered("b", k));
            if (spot->filters().empty()) continue;
            lit.push_back(numbered("b", k) + " " + std::to_string(spot->filters()[0].color.r) +
                          "," + std::to_string(spot->filters()[0].color.g) + "," +
                          std::to_string(spot->filters()[0].color.b));
        }
        return lit;
    }

    double xOf(const std::string& name) const { return child(name)->x(); }
};

TEST_F(SlidePuzzleTest, AtTheStartOnlyThreeBallsHaveAnEmptySpotToGlow) {
    enter(ballBoard());
    // Ball 7 on spot 4 reaches spot 9 but not 10. The colour goes with the ball: b9 turns 247,9,81
    // for ball 7 and 0,255,255 for ball 2.
    press("a7");
    EXPECT_THAT(glowing(10), ElementsAre("b9 247,9,81"));
    press("a2");
    EXPECT_THAT(glowing(10), ElementsAre("b9 0,255,255", "b10 0,255,255"));
    EXPECT_TRUE(child("b9")->handCursor());
    press("a4");
    EXPECT_THAT(glowing(10), ElementsAre("b10 0,255,255"));
    EXPECT_FALSE(child("b9")->handCursor());
    press("a4");  // the same ball again: the same glow
    EXPECT_THAT(glowing(10), ElementsAre("b10 0,255,255"));
    press("a1");  // no empty neighbour: the glow goes, nothing lights
    EXPECT_THAT(glowing(10), IsEmpty());
    press("b10");  // no longer glowing: no move
    advance(301);
    EXPECT_EQ(xOf("a1"), spotX(2));
    EXPECT_EQ(xOf("a4"), spotX(7));
}

TEST_F(SlidePuzzleTest, ABallSlidesToItsSpotWhileTheBoardTakesNoInput) {
    enter(ballBoard());
    press("a2");
    press("b9");
    EXPECT_FALSE(clip->mouseChildren());
    EXPECT_THAT(glowing(10), ElementsAre("b9 0,255,255", "b10 0,255,255"));  // glows on the way
    press("a7");  // falls through the board while it moves
    advance(150);
    EXPECT_GT(xOf("a2"), spotX(5));
    EXPECT_LT(xOf("a2"), spotX(9));
    advance(151);
    EXPECT_TRUE(clip->mouseChildren());
    EXPECT_EQ(xOf("a2"), spotX(9));
    EXPECT_THAT(glowing(10), IsEmpty());
    // Spot 5 is empty now, spot 9 taken: ball 8 on spot 8 can move to 5 only.
    press("a8");
    EXPECT_THAT(glowing(10), ElementsAre("b5 247,9,81"));
    EXPECT_THAT(calls(), IsEmpty());  // the level's input gate is never touched
}

TEST_F(SlidePuzzleTest, TheShortestSolutionOfTheBallBoardSolvesOnItsLastMove) {
    level.var.setFlag("code_puzz2", true);
    enter(ballBoard());
    // Stops one short of the 32 moves, so the flag is seen unset after each of the first 31. The
    // moves lean on one another: ball 2 leaves spot 5 for 9, ball 8 then takes 5, and ball 7 takes
    // the 8 it left.
    for (std::size_t move = 0; move + 1 < kBallSolution.size(); ++move) {
        moveBall(kBallSolution[move].first, kBallSolution[move].second);
        ASSERT_FALSE(level.var.flag("code_puzz2Hitted")) << "after move " << move + 1;
    }
    moveBall(kBallSolution.back().first, kBallSolution.back().second);
    EXPECT_EQ(kBallSolution.size(), 32u);
    EXPECT_TRUE(level.var.flag("code_puzz2Hitted"));
    playOut();
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "11 mouse_enable_fun",
                                     "12 add_list_fun scissor"));
    press("a6");  // a solved board takes no more moves
    EXPECT_THAT(glowing(10), IsEmpty());
}

TEST_F(SlidePuzzleTest, TheShortestSolutionOfTheTileRowSolvesOnItsLastSwap) {
    level.var.setFlag("code_puzz1", true);
    enter(tileRow());
    // A swap of neighbours changes the number of pairs out of order by one. The goal 6 5 3 4 2 1
    // keeps just the pair 3, 4 in order, so 14 of its 15 pairs are reversed and 14 swaps are the
    // fewest possible.
    for (std::size_t swap = 0; swap + 1 < kTileSolution.size(); ++swap) {
        swapTiles(kTileSolution[swap].first, kTileSolution[swap].second);
        ASSERT_FALSE(level.var.flag("code_puzz1Hitted")) << "after swap " << swap + 1;
    }
    swapTiles(kTileSolution.back().first, kTileSolution.back().second);
    EXPECT_EQ(kTileSolution.size(), 14u);
    EXPECT_TRUE(level.var.flag("code_puzz1Hitted"));
    playOut();
    EXPECT_THAT(calls(), ElementsAre("2 mouse_disable_fun", "12 mouse_enable_fun"));
    EXPECT_TRUE(level.var.flag("code_413423"));
    const std::vector<double> goalOrder = {xOf("b6"), xOf("b5"), xOf("b3"),
                                           xOf("b4"), xOf("b2"), xOf("b1")};
    EXPECT_THAT(goalOrder, ElementsAre(60, 120, 180, 240, 300, 360));
}

TEST_F(SlidePuzzleTest, ATileGlowsItsNeighboursAndTheGlowGoesAsTheSwapStarts) {
    enter(tileRow());
    EXPECT_TRUE(child("b1")->handCursor());
    press("b1");
    EXPECT_THAT(glowing(6), ElementsAre("b2 255,0,0"));
    press("b4");  // not glowing: the selection moves
    EXPECT_THAT(glowing(6), ElementsAre("b3 255,0,0", "b5 255,0,0"));
    press("b4");
    EXPECT_THAT(glowing(6), ElementsAre("b3 255,0,0", "b5 255,0,0"));
    press("b5");  // glowing: swaps, never selects
    EXPECT_THAT(glowing(6), IsEmpty());
    advance(301);
    EXPECT_EQ(xOf("b4"), 300);
    EXPECT_EQ(xOf("b5"), 240);
    EXPECT_THAT(glowing(6), IsEmpty());
    press("b5");  // now at position 4
    EXPECT_THAT(glowing(6), ElementsAre("b3 255,0,0", "b4 255,0,0"));
}

// The goal is checked only at the end of a move made while the gate holds, so a goal reached
// before takes two more moves: away and back.
TEST_F(SlidePuzzleTest, AGoalReachedBeforeTheGateNeedsTwoMoreMoves) {
    enter(tileRow());
    for (const auto& [selected, partner] : kTileSolution) swapTiles(selected, partner);
    EXPECT_FALSE(level.var.flag("code_puzz1Hitted"));
    level.var.setFlag("code_puzz1", true);
    // Waiting does not trigger the check, even with the goal on show and the gate set.
    advance(1000);
    EXPECT_FALSE(level.var.flag("code_puzz1Hitted"));
    // This swap puts tile 5 before 6 and spoils the goal; the next one restores it and ends with
    // the gate set.
    swapTiles(5, 6);
    EXPECT_FALSE(level.var.flag("code_puzz1Hitted"));
    swapTiles(5, 6);
    EXPECT_TRUE(level.var.flag("code_puzz1Hitted"));
}

TEST_F(SlidePuzzleTest, AMoveLeftMidwayStillSolvesButTouchesNeitherTheLevelNorTheNextBoard) {
    level.var.setFlag("code_puzz2", true);
    enter(ballBoard());
    for (std::size_t move = 0; move + 1 < kBallSolution.size(); ++move)
        moveBall(kBallSolution[move].first, kBallSolution[move].second);
    press(numbered("a", kBallSolution.back().first));
    press(numbered("b", kBallSolution.back().second));
    // The last move has begun but not landed, so the solved flag is still unset and the new board
    // opens on frame 1. It takes input of its own while the old move runs out.
    enter(ballBoard());  // the view is left and entered again
    press("a2");
    advance(301);
    EXPECT_TRUE(level.var.flag("code_puzz2Hitted"));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(xOf("a6"), spotX(3));  // the new visit's own start arrangement
    EXPECT_THAT(glowing(10), ElementsAre("b9 0,255,255", "b10 0,255,255"));
    EXPECT_THAT(calls(), IsEmpty());
    // This visit finds the flag set, goes straight to the end frame and hands out the item there,
    // without the input calls of frames 2 and 11.
    enter(ballBoard());
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_THAT(calls(), ElementsAre("12 add_list_fun scissor"));
}

TEST_F(SlidePuzzleTest, AMoveOfAPlayThatEndedIsNeverFinished) {
    level.var.setFlag("code_puzz1", true);
    enter(tileRow());
    for (std::size_t swap = 0; swap + 1 < kTileSolution.size(); ++swap)
        swapTiles(kTileSolution[swap].first, kTileSolution[swap].second);
    press(numbered("b", kTileSolution.back().first));
    press(numbered("b", kTileSolution.back().second));
    // Unlike leaving the view, ending the play drops the move under way: the last swap has
    // started, yet 1000 ms later it has not solved the row.
    level.endPlay();
    advance(1000);
    EXPECT_FALSE(level.var.flag("code_puzz1Hitted"));
}

TEST_F(SlidePuzzleTest, ASolvedPuzzleOpensOnItsEndFrameAndTakesNoPress) {
    // The solved flag alone opens the end frame; the gate is not set here. The end action runs on
    // entry, which is why code_413423 is set without a swap.
    level.var.setFlag("code_puzz1Hitted", true);
    enter(tileRow());
    EXPECT_EQ(clip->currentLabel(), "end");
    EXPECT_TRUE(level.var.flag("code_413423"));
    press("b1");
    EXPECT_THAT(glowing(6), IsEmpty());
    level.var.setFlag("code_puzz2Hitted", true);
    enter(ballBoard());
    EXPECT_EQ(clip->currentLabel(), "end");
    press("a2");
    EXPECT_THAT(glowing(10), IsEmpty());
    EXPECT_THAT(calls(), ElementsAre("12 add_list_fun scissor"));
}

TEST_F(SlidePuzzleTest, PuzzlesNameTheirGateSolvedFlagAndReward) {
    const runtime::KindReferences refs = references(ballBoard());
    ASSERT_EQ(refs.flags.size(), 2u);
    EXPECT_EQ(refs.flags[0].name, "code_puzz2");
    EXPECT_EQ(refs.flags[1].name, "code_puzz2Hitted");
    ASSERT_EQ(refs.offered.size(), 1u);
    EXPECT_EQ(refs.offered[0].name, "scissor");
    EXPECT_THAT(problems(tileRow()), IsEmpty());
}

// name becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
// path is relative to params and empty for a missing child; says need be just a part of the
// message.
struct BadPuzzle {
    const char* name;
    json instance;
    const char* path;
    const char* says;
};

class SlidePuzzleValidator : public KindTest, public ::testing::WithParamInterface<BadPuzzle> {};

TEST_P(SlidePuzzleValidator, RefusesTheFaultAtItsPath) {
    const std::vector<runtime::KindProblem> found = problems(GetParam().instance);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, GetParam().path);
    EXPECT_THAT(found[0].message, HasSubstr(GetParam().says));
}

json withoutChild(json instance, const std::string& name) {
    json& children = instance["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if ((*it)["name"] == name) {
            // Erasing invalidates the iterator, so the loop ends at the first match; a name that
            // is not found leaves the instance as it was.
            children.erase(it);
            break;
        }
    return instance;
}

// A null change removes the field, as in NoGate. TwoFrameReveal drops input_on as well, so that
// end is the single fault left to report.
INSTANTIATE_TEST_SUITE_P(
    Faults, SlidePuzzleValidator,
    ::testing::Values(
        BadPuzzle{"UnknownField", ballBoard({{"moves", 32}}), "moves", "unknown field"},
        BadPuzzle{"NoGate", ballBoard({{"gate", nullptr}}), "gate", "missing"},
        BadPuzzle{"MissingSpot", withoutChild(ballBoard(), "b10"), "", "no child \"b10\""},
        BadPuzzle{"MissingBall", withoutChild(ballBoard(), "a8"), "", "no child \"a8\""},
        BadPuzzle{"MissingTile", withoutChild(tileRow(), "b6"), "", "no child \"b6\""},
        BadPuzzle{"InputOnNotBeforeTheEnd", ballBoard({{"input_on", 10}}), "input_on",
                  "the frame before the end frame, 11"},
        BadPuzzle{"TwoFrameReveal", tileRow({{"end", 2}, {"input_on", nullptr}}), "end",
                  "at least 3"},
        BadPuzzle{"BoardThatSetsAFlag",
                  ballBoard({{"end_action", {{"do", "set"}, {"flag", "code_413423"}}}}),
                  "end_action.do", "set"},
        BadPuzzle{"RowThatOffers",
                  tileRow({{"end_action", {{"do", "add_list_fun"}, {"item", "b1"}}}}),
                  "end_action.do", "add_list_fun"}),
    [](const ::testing::TestParamInfo<BadPuzzle>& info) { return info.param.name; });

}  // namespace
}  // namespace kinds::testing
