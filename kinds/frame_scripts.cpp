#include "kinds/frame_scripts.h"

namespace kinds {

void FrameScripts::add(int frame, platform::Clip::Script step) {
    steps_[frame].push_back(std::move(step));
}

void FrameScripts::installOn(platform::Clip& clip) const {
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& entry : steps_) {
        clip.setFrameScript(entry.first, [steps = entry.second] {
            for (const platform::Clip::Script& step : steps) step();
        });
    }
}

}  // namespace kinds
