#pragma once

#include <vector>

#include "kinds/slide_puzzle.h"

namespace kinds {

// Eight balls of two colours on ten spots: two rings of four and two bridge spots between
// them. A pressed ball's empty linked spots glow in its colour; a press on one slides the
// ball there. Once the gate holds, the move that brings every ball onto the spots of its
// colour solves the board. Children: the spots b1..b10, the balls a1..a8 above them, and the
// reward, which stands on the end frame.
struct BallSlideBoardParams {
    SlidePuzzleParams puzzle;

    static BallSlideBoardParams read(const runtime::Element& instance);
    runtime::KindReferences references() const { return puzzle.references(); }
};

class BallSlideBoard final : public SlidePuzzle {
public:
    using Params = BallSlideBoardParams;
    BallSlideBoard(const runtime::KindBuild& build, Params params);

private:
    std::vector<platform::Point> slotPoints() const override;
    void armPieces() override;
    void clearGlow() override;
    void disarmPieces() override;
    void selectBall(int ball);
    void moveTo(int spot);
    platform::DisplayObject* spot(int number) const;

    int selected_ = 0;
    std::vector<int> glowing_;  // the spots that glow and take a move
};

}  // namespace kinds
