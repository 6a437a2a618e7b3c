/*
 * Runs a sliding-ball puzzle on top of SlidePuzzle, supplying the layout, the links between spots
 * and the press handling. A press on a ball goes to selectBall, which lights the empty linked
 * spots and gives each a press listener; a press on one of those reaches moveTo, which hands the
 * move to startMove. The lit spots are kept in glowing_ so that clearGlow can undo exactly what
 * was lit.
 */
#include "kinds/ball_slide_board.h"

#include "kinds/params.h"

namespace kinds {

using platform::EventType;

namespace {

constexpr int kSpots = 10;
constexpr int kBalls = 8;
constexpr const char* kBallHandler = "ballClickFunc";
constexpr const char* kSpotHandler = "moveFunc";

// Each spot's links, in the order they are tried.
const std::vector<std::vector<int>>& links() {
    // Row s - 1 belongs to spot s, and every link is listed from both ends: 4 names 9, and 9 names
    // 4.
    static const std::vector<std::vector<int>> table = {
        {2, 4}, {1, 3},  {2, 4}, {1, 3, 9, 8}, {6, 8, 9, 10},
        {5, 7}, {6, 10}, {4, 5}, {4, 5},       {5, 7}};
    return table;
}

// The rings 1-2-3-4 (class 1) and 5-6-7-10 (class 2); the bridge spots 8 and 9 (class 0).
SlideLayout ballLayout() {
    // Ball 1 starts on spot 2 and ball 8 on bridge spot 8, leaving 9 and 10 empty.
    return {.startSlots = {2, 5, 6, 7, 1, 3, 4, 8},
            .slotClass = {1, 1, 1, 1, 2, 2, 2, 0, 0, 2},
            .goalClass = {1, 1, 1, 1, 2, 2, 2, 2}};
}

// Must split the balls as goalClass does, or the glow would show the wrong colour.
int colourOf(int ball) {
    return ball <= 4 ? 1 : 2;
}

std::vector<std::string> children() {
    std::vector<std::string> names;
    for (int spot = 1; spot <= kSpots; ++spot) names.push_back(numbered("b", spot));
    for (int ball = 1; ball <= kBalls; ++ball) names.push_back(numbered("a", ball));
    return names;
}

}  // namespace

BallSlideBoardParams BallSlideBoardParams::read(const runtime::Element& instance) {
    return {SlidePuzzleParams::read(instance, EndForms::of<end_form::Offer>(), children())};
}

BallSlideBoard::BallSlideBoard(const runtime::KindBuild& build, Params params)
    : SlidePuzzle(build, std::move(params.puzzle), ballLayout(), "a") {}

void BallSlideBoard::armPieces() {
    for (int ball = 1; ball <= kBalls; ++ball)
        if (platform::DisplayObject* clip = piece(ball))
            clip->addListener(EventType::Press, kBallHandler,
                              [this, ball](const platform::Event&) { selectBall(ball); });
}

void BallSlideBoard::selectBall(int ball) {
    // Spots lit for the previous ball must go first, or a press on one would move the new ball
    // along a link it lacks.
    clearGlow();
    selected_ = ball;
    const platform::GlowFilter glow =
        colourOf(ball) == 1 ? puzzleGlow(0x00FFFF, 10) : puzzleGlow(0xF70951, 10);
    // At the start ball 7 is on spot 4, linked to 1, 3, 9 and 8; only 9 is empty, so only 9 glows.
    for (int next : links()[static_cast<std::size_t>(slotOf(ball) - 1)]) {
        platform::DisplayObject* empty = spot(next);
        if (pieceAt(next) != 0 || !empty) continue;
        empty->setFilters({glow});
        empty->setHandCursor(true);
        empty->addListener(EventType::Press, kSpotHandler,
                           [this, next](const platform::Event&) { moveTo(next); });
        glowing_.push_back(next);
    }
}

// The glow stays on while the ball slides.
void BallSlideBoard::moveTo(int target) {
    startMove({{selected_, target}});
}

void BallSlideBoard::clearGlow() {
    for (int number : glowing_) {
        platform::DisplayObject* lit = spot(number);
        if (!lit) continue;
        lit->setFilters({});
        lit->setHandCursor(false);
        lit->removeListener(EventType::Press, kSpotHandler);
    }
    glowing_.clear();
}

platform::DisplayObject* BallSlideBoard::spot(int number) const {
    return childByName(numbered("b", number));
}

void BallSlideBoard::disarmPieces() {
    // Also removes the move listeners, so a lit spot cannot start a move once the balls are
    // disarmed.
    clearGlow();
    for (int ball = 1; ball <= kBalls; ++ball)
        if (platform::DisplayObject* clip = piece(ball))
            clip->removeListener(EventType::Press, kBallHandler);
}

std::vector<platform::Point> BallSlideBoard::slotPoints() const {
    std::vector<platform::Point> points;
    for (int number = 1; number <= kSpots; ++number) {
        const platform::DisplayObject* at = spot(number);
        // A missing spot still takes an entry, keeping spot n at index n - 1.
        points.push_back(at ? platform::Point{at->x(), at->y()} : platform::Point{});
    }
    return points;
}

}  // namespace kinds
