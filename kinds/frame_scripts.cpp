/*
 * Collects timeline steps by frame number, then gives the clip one script for each frame that has
 * any.
 */
#include "kinds/frame_scripts.h"

namespace kinds {

void FrameScripts::add(int frame, platform::Clip::Script step) {
    steps_[frame].push_back(std::move(step));
}

void FrameScripts::installOn(platform::Clip& clip) const {
    for (const auto& [frame, steps] : steps_) {
        // The steps are copied, so the script still works after this FrameScripts, often a
        // constructor's local, is gone.
        clip.setFrameScript(frame, [steps = steps] {
            for (const platform::Clip::Script& step : steps) step();
        });
    }
}

}  // namespace kinds
