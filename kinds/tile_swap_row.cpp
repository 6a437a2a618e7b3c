/*
 * Runs a row of six tiles in which a press selects a tile and a press on a glowing neighbour swaps
 * the two. A tile carries either the select or the swap listener, and glowing_ records which tiles
 * currently have the latter. The base class moves the pieces and tracks their slots, while this
 * code supplies the layout, the listeners and the slot positions.
 */
#include "kinds/tile_swap_row.h"

#include "kinds/params.h"

namespace kinds {

using platform::EventType;

namespace {

// The neighbour table and the three lists of the layout must have this many entries.
constexpr int kTiles = 6;
constexpr const char* kSelectHandler = "click_Func";
constexpr const char* kSwapHandler = "moveFunc";

// Each position's neighbours, in the order they are tried.
const std::vector<std::vector<int>>& neighbours() {
    static const std::vector<std::vector<int>> table = {{2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5}};
    return table;
}

// Position k is its own class; tile k's goal is the position given for it, so the row reads
// 6, 5, 3, 4, 2, 1 when solved.
SlideLayout tileLayout() {
    return {.startSlots = {1, 2, 3, 4, 5, 6},
            .slotClass = {1, 2, 3, 4, 5, 6},
            .goalClass = {6, 5, 3, 4, 2, 1}};
}

std::vector<std::string> children() {
    std::vector<std::string> names;
    for (int tile = 1; tile <= kTiles; ++tile) names.push_back(numbered("b", tile));
    return names;
}

}  // namespace

TileSwapRowParams TileSwapRowParams::read(const runtime::Element& instance) {
    return {SlidePuzzleParams::read(instance, EndForms::of<end_form::SetFlag>(), children())};
}

TileSwapRow::TileSwapRow(const runtime::KindBuild& build, Params params)
    : SlidePuzzle(build, std::move(params.puzzle), tileLayout(), "b") {}

void TileSwapRow::armPieces() {
    for (int tile = 1; tile <= kTiles; ++tile) {
        if (platform::DisplayObject* clip = piece(tile)) clip->setHandCursor(true);
        armSelect(tile);
    }
}

void TileSwapRow::armSelect(int tile) {
    if (platform::DisplayObject* clip = piece(tile))
        clip->addListener(EventType::Press, kSelectHandler,
                          [this, tile](const platform::Event&) { selectTile(tile); });
}

// With the tiles in starting order, pressing tile 2 makes tiles 1 and 3 glow. The previous
// selection is cleared first, so its partners become selectable again.
void TileSwapRow::selectTile(int tile) {
    clearGlow();
    selected_ = tile;
    const platform::GlowFilter glow = puzzleGlow(0xFF0000, 5);
    // Slots count from 1 and the table from 0.
    for (int position : neighbours()[static_cast<std::size_t>(slotOf(tile) - 1)]) {
        const int partner = pieceAt(position);
        platform::DisplayObject* clip = piece(partner);
        if (!clip) continue;
        clip->setFilters({glow});
        clip->setHandCursor(true);
        clip->removeListener(EventType::Press, kSelectHandler);
        clip->addListener(EventType::Press, kSwapHandler,
                          [this, partner](const platform::Event&) { swapWith(partner); });
        glowing_.push_back(partner);
    }
}

// The glow goes off as the swap starts.
void TileSwapRow::swapWith(int partner) {
    clearGlow();
    // Both target slots are read before the move starts, so each tile gets the other's old place.
    startMove({{selected_, slotOf(partner)}, {partner, slotOf(selected_)}});
}

void TileSwapRow::clearGlow() {
    for (int tile : glowing_) {
        if (platform::DisplayObject* clip = piece(tile)) {
            clip->setFilters({});
            clip->removeListener(EventType::Press, kSwapHandler);
        }
        // Gives back the select listener that selectTile() took away.
        armSelect(tile);
    }
    glowing_.clear();
}

void TileSwapRow::disarmPieces() {
    // Must come before the loop: it re-arms glowing tiles for selection, and the loop then removes
    // those listeners too.
    clearGlow();
    for (int tile = 1; tile <= kTiles; ++tile) {
        if (platform::DisplayObject* clip = piece(tile)) {
            clip->setHandCursor(false);
            clip->removeListener(EventType::Press, kSelectHandler);
        }
    }
}

std::vector<platform::Point> TileSwapRow::slotPoints() const {
    std::vector<platform::Point> points;
    for (int number = 1; number <= kTiles; ++number) {
        // Tile k starts on slot k, so its position on frame 1 is the slot's.
        const platform::DisplayObject* at = piece(number);
        // A missing tile still adds a point, which keeps slot k at index k - 1.
        points.push_back(at ? platform::Point{at->x(), at->y()} : platform::Point{});
    }
    return points;
}

}  // namespace kinds
