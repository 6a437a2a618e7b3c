#pragma once

#include <vector>

#include "kinds/kind_clip.h"

namespace kinds {

// The answer of a code lock shown on wheels like the lock's own, each turned to a fixed
// face. It takes no input, reads and writes no flag, and shows the same faces on every visit.
struct ClueDisplayParams {
    std::vector<int> faces;  // the face of wheel b<i> at index i - 1

    static ClueDisplayParams read(const runtime::Element& instance);
    runtime::KindReferences references() const { return {}; }
};

class ClueDisplay final : public KindClip {
public:
    using Params = ClueDisplayParams;
    ClueDisplay(const runtime::KindBuild& build, Params params);

private:
    ClueDisplayParams params_;
};

}  // namespace kinds
