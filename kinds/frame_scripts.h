#pragma once

#include <map>
#include <vector>

#include "platform/display/clip.h"

namespace kinds {

// The scripts of a kind's timeline, gathered step by step: several steps may fall on one
// frame (input on and the win sound, input off and the back button), but a clip holds one
// script per frame, which runs the frame's steps in the order they were added.
class FrameScripts {
  public:
    void add(int frame, platform::Clip::Script step);
    void installOn(platform::Clip& clip) const;

  private:
    std::map<int, std::vector<platform::Clip::Script>> steps_;
};

}  // namespace kinds
