#pragma once

#include <optional>
#include <string>

#include "kinds/delayed_completion.h"
#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"
#include "platform/timing/scheduler.h"

namespace kinds {

// A target that takes a numbered set of pieces, the items <stem>1 to <stem>N, in any order.
// Piece k is placed once its hit flag <stem>k"Hitted" is set; its child <pieces>k shows it
// on the board. The board rebuilds its display from Var on every visit; the level's group
// drop rule shows each piece as it lands and completes the board.
struct CollectionBoardParams {
    // What frame 1 does with the piece children: hide the unplaced ones; send the placed
    // ones to their own "end" (pieces with an animation of their own); or nothing, since
    // slot children show their pieces themselves.
    enum class Display { Hide, Play, Slots };
    // What frame 1 does once the set is complete: go to "end" (the reveal, or a two-frame
    // board's frame 2); set a flag and stay; or nothing (a copy that only shows the pieces).
    enum class Completion { End, SetFlag, DisplayOnly };

    std::string stem;
    int count = 0;
    std::string pieces;  // the stem of the piece children; the piece stem unless given
    Display display = Display::Hide;
    // Completes by this counter of Var reaching the count instead of by the hit flags.
    std::optional<std::string> counter;
    Completion completion = Completion::End;
    std::string flag;     // SetFlag
    Reveal reveal;        // End
    EndAction endAction;  // End

    static CollectionBoardParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class CollectionBoard final : public KindClip, public DelayedCompletion {
  public:
    // Between a piece landing and the test of the set.
    static constexpr platform::Millis kCompletionCheckDelay = 250;

    using Params = CollectionBoardParams;
    CollectionBoard(const runtime::KindBuild& build, Params params);

    // Plays the board from frame 2 250 ms from now if by then the set is complete and the
    // board still shows frame 1. The timer belongs to this visit of the board.
    void checkCompletionLater() override;

  private:
    void firstFrame();
    // Shows the pieces as the display form says; returns how many are placed.
    int showPieces();
    bool isComplete() const;
    void complete();
    bool placed(int piece) const;
    void givePiecesTheirEnd();

    CollectionBoardParams params_;
    platform::TimerScope timers_;
};

}  // namespace kinds
