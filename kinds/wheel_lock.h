#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"
#include "kinds/reveal.h"
#include "runtime/package/condition.h"

namespace kinds {

// A code lock: wheels b1..bN whose frames are their faces. Each wheel shows face 1 when the
// lock is built and steps one face per press, never wrapping; once the gate holds, every
// press compares all wheels with the answer, and a full match solves the lock.
struct WheelLockParams {
    // Stepping: no hand cursor, presses step on after the solve. Guarded: hand cursor,
    // presses do nothing once the lock is solved.
    enum class Press { Stepping, Guarded };

    std::vector<int> answer;  // the face of wheel b<i> at index i - 1
    Press press = Press::Stepping;
    std::vector<runtime::Condition> gate;  // all must hold; none: every press compares
    std::string solved;
    std::optional<std::string> usesUp;
    Reveal reveal;
    bool showAnswer = false;  // frame 2 turns every wheel to its answer face
    EndAction endAction;

    static WheelLockParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class WheelLock final : public KindClip {
public:
    using Params = WheelLockParams;
    WheelLock(const runtime::KindBuild& build, Params params);

private:
    void waitFrame();
    void armWheels();
    void pressWheel(platform::Clip& wheel);
    void compare();
    void turnWheelsToAnswer();
    platform::Clip* wheel(std::size_t index) const;

    WheelLockParams params_;
};

}  // namespace kinds
