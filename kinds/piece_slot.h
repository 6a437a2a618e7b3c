#pragma once

#include <string>

#include "kinds/kind_clip.h"

namespace kinds {

// One slot of a piece board: empty on frame 1, or resting on its end frame once its piece's
// hit flag is set. The board's drop rule plays it from frame 2 when the piece lands: input
// off on frame 2, on again on frame 5, the piece in place on frame 6.
struct PieceSlotParams {
    std::string done;  // the hit flag of the slot's piece

    static PieceSlotParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class PieceSlot final : public KindClip {
public:
    using Params = PieceSlotParams;
    PieceSlot(const runtime::KindBuild& build, Params params);

private:
    PieceSlotParams params_;
};

}  // namespace kinds
