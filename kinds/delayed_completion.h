#pragma once

namespace kinds {

// A board whose completion is tested a while after a piece lands rather than at once:
// the Doll level's piece boards, whose slot shows the piece arriving first. The level's
// drop rule asks for the test after each accepted piece.
class DelayedCompletion {
  public:
    virtual ~DelayedCompletion() = default;
    virtual void checkCompletionLater() = 0;
};

}  // namespace kinds
