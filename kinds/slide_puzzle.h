#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"
#include "platform/display/geometry.h"
#include "platform/display/look.h"
#include "platform/tween/tweener.h"

namespace kinds {

// What the sliding puzzles (the ball board, the tile row) share: pieces that stand on
// numbered slots, moves that tween pieces to recorded slot positions, and a goal that every
// piece stands on a slot of its goal class. Pieces and slots count from 1.
struct SlidePuzzleParams {
    std::string gate;    // the goal is checked only at the end of a move made while it holds
    std::string solved;  // set on solving; frame 1 goes to "end" when it is set
    Reveal reveal;
    EndAction endAction;

    // Reads "gate", "solved", the reveal and an end action of one of `endForms`; every child of
    // `required` must be a child of the instance.
    static SlidePuzzleParams read(const runtime::Element& instance, const EndForms& endForms,
                                  const std::vector<std::string>& required);
    runtime::KindReferences references() const;
};

// A puzzle's fixed rules.
struct SlideLayout {
    std::vector<int> startSlots;  // the slot of piece k at index k - 1
    std::vector<int> slotClass;   // the class of slot k at index k - 1
    std::vector<int> goalClass;   // the class piece k must end on, at index k - 1

    bool solvedBy(const std::vector<int>& slots) const;
};

// A glow filter of the puzzles: quality medium, the filter's other settings as they come.
platform::GlowFilter puzzleGlow(std::uint32_t rgb, double blur);

class SlidePuzzle : public KindClip {
protected:
    struct Step {
        int piece;
        int toSlot;
    };

    // Builds the timeline (frame 1, the reveal, the end frame) and the children.
    SlidePuzzle(const runtime::KindBuild& build, SlidePuzzleParams params, SlideLayout layout,
                std::string pieceStem);

    // Slot k's position on the board at index k - 1, read as frame 1 shows the children. The
    // pieces move to these recorded points, never to where a tween happens to be.
    virtual std::vector<platform::Point> slotPoints() const = 0;
    // Frame 1 of an unsolved visit: the pieces take their presses.
    virtual void armPieces() = 0;
    // The end of a move on a board still shown: nothing glows afterwards.
    virtual void clearGlow() = 0;
    // The move that solves the board: no piece takes a press any more, so the solved board
    // can never play its reveal twice.
    virtual void disarmPieces() = 0;

    // The board takes no input and the pieces slide for 0.3 s; the move's bookkeeping runs
    // 301 ms after the press on the play's timers, so it finishes even when the view is left.
    void startMove(std::vector<Step> steps);
    int slotOf(int piece) const;
    // The piece on `slot`, 0 when it is empty.
    int pieceAt(int slot) const;
    platform::DisplayObject* piece(int number) const;
    void setInputOn(bool on);

private:
    struct Rules {
        std::string gate;
        std::string solved;
        SlideLayout layout;
    };
    // One visit's arrangement, shared with the bookkeeping of its moves.
    struct Visit {
        std::vector<int> slots;
        std::vector<platform::Point> points;
    };

    void firstFrame();
    static void finishMove(const std::weak_ptr<SlidePuzzle>& board, runtime::LevelOperations& level,
                           const Rules& rules, Visit& visit, const std::vector<Step>& steps);

    SlidePuzzleParams params_;
    std::shared_ptr<const Rules> rules_;
    std::shared_ptr<Visit> visit_;
    std::string pieceStem_;
    platform::TweenScope tweens_;
};

}  // namespace kinds
