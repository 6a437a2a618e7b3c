#pragma once

#include <optional>

#include "kinds/frame_scripts.h"
#include "runtime/kinds/level_operations.h"
#include "runtime/package/json_node.h"

namespace kinds {

// The reveal of a puzzle clip: frame 2 switches the level's input off (frame 3 for a kind
// whose frame 2 is a wait of its own: a door group's member doors, a key box), the frame
// before the end frame switches it on again, and the end frame, labelled "end", stops and
// runs the end action. A clip whose end frame is 2 switches nothing: it goes from frame 1 to
// its end. Exit clips may stop every sound and play "win" on a frame of the reveal.
struct Reveal {
    int end = 2;
    int inputOff = 2;
    // False for exit clips that leave input off until the level ends.
    bool inputBackOn = true;
    std::optional<int> winFrame;

    // Which forms a kind allows besides the plain one.
    struct Forms {
        bool twoFrame = false;
        bool inputStaysOff = false;
        bool winFrame = false;
        // The frame that switches input off, fixed by the kind; the end frame comes after it.
        int inputOff = 2;
    };

    bool twoFrame() const { return end == 2; }
    int inputOnFrame() const { return end - 1; }

    // Reads "end", "input_on" and "win_frame" of a kind's params.
    static Reveal read(const runtime::JsonNode& params, Forms allowed);
    // The input gate and the win sound; the end frame's script is the kind's own.
    void addScripts(FrameScripts& scripts, runtime::LevelOperations& level) const;
};

}  // namespace kinds
