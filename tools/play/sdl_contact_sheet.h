#pragma once

#include <functional>
#include <string>

#include "platform/display/stage.h"

namespace play {

struct SheetRequest {
    std::string path;      // the PNG to write
    std::string clip;      // every frame of this clip; empty: every scene of what shows
    std::string assetDir;  // where looks' PNG art is found
};

// Draws a contact sheet for review: every scene (labelled frame) of the level on the stage,
// every frame of the shell's menu when no level shows, or every frame of a named clip, each in a
// cell of one picture under its frame number and label. After each jump `settle` lets what the
// frame started run its course (a level wires its controls a moment after its set-up). It moves the
// timeline it pictures, so it is the last thing done with the stage. False, with the reason in
// `error`, when it cannot.
bool writeContactSheet(platform::Stage& stage, const SheetRequest& request,
                       const std::function<void()>& settle, std::string& error);

}  // namespace play
