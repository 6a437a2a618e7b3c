#pragma once

#include <vector>

#include "kinds/slide_puzzle.h"

namespace kinds {

// Six tiles b1..b6 in a row, any two neighbours of which swap places. A pressed tile's
// neighbours glow red; a press on one swaps the two. Once the gate holds, the swap that puts
// every tile at its goal position solves the row. The tiles' start positions in the art are
// the row's six positions.
struct TileSwapRowParams {
    SlidePuzzleParams puzzle;

    static TileSwapRowParams read(const runtime::Element& instance);
    runtime::KindReferences references() const { return puzzle.references(); }
};

class TileSwapRow final : public SlidePuzzle {
public:
    using Params = TileSwapRowParams;
    TileSwapRow(const runtime::KindBuild& build, Params params);

private:
    std::vector<platform::Point> slotPoints() const override;
    void armPieces() override;
    void clearGlow() override;
    void disarmPieces() override;
    void armSelect(int tile);
    void selectTile(int tile);
    void swapWith(int partner);

    int selected_ = 0;
    std::vector<int> glowing_;  // the tiles that glow and take a swap
};

}  // namespace kinds
