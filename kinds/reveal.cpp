/*
 * Reads and checks the timing of a reveal, then turns it into frame scripts. Reading settles which
 * of the forms a kind allows is in use; addScripts looks only at the result.
 */
#include "kinds/reveal.h"

#include "kinds/params.h"

namespace kinds {

using runtime::JsonNode;

namespace {

std::optional<int> readWinFrame(const JsonNode& params, bool allowed, int end) {
    const auto win = params.optionalField("win_frame");
    if (!win) return std::nullopt;
    if (!allowed) win->fail("only an exit clip has a win frame");
    const int frame = integerAtLeast(*win, 2);
    // The end frame itself is allowed: with end 8, frames 2 to 8 pass and 9 fails.
    if (frame > end) win->fail("must be a frame of the reveal, 2 to " + std::to_string(end));
    return frame;
}

}  // namespace

Reveal Reveal::read(const JsonNode& params, Forms allowed) {
    Reveal reveal;
    reveal.inputOff = allowed.inputOff;
    // Input may come back on on the frame that switched it off, never before.
    reveal.end = integerAtLeast(params.field("end"), allowed.twoFrame ? 2 : allowed.inputOff + 1);
    reveal.winFrame = readWinFrame(params, allowed.winFrame, reveal.end);
    if (reveal.twoFrame()) {
        if (const auto inputOn = params.optionalField("input_on"))
            inputOn->fail("a clip whose end frame is 2 switches no input");
        reveal.inputBackOn = false;
        return reveal;
    }
    const JsonNode inputOn = params.field("input_on");
    const std::string before = std::to_string(reveal.inputOnFrame());
    if (inputOn.json().isString()) {
        const std::string form = inputOn.string();
        // "none" leaves out both input scripts, while "never" below keeps the one that switches
        // input off and drops only the one that switches it on.
        if (form == "none" && allowed.noSwitching) {
            reveal.switchesInput = false;
            reveal.inputBackOn = false;
            return reveal;
        }
        if (!allowed.inputStaysOff)
            inputOn.fail("expected the frame before the end frame, " + before +
                         (allowed.noSwitching ? " or \"none\"" : ""));
        if (form != "never") inputOn.fail("expected a frame number or \"never\"");
        reveal.inputBackOn = false;
    } else if (inputOn.integer() != reveal.inputOnFrame()) {
        inputOn.fail("input comes back on on the frame before the end frame, " + before);
    }
    return reveal;
}

void Reveal::addScripts(FrameScripts& scripts, runtime::LevelOperations& level) const {
    if (!twoFrame() && switchesInput) {
        // With end 3 both input scripts fall on frame 2, and the one switching input off is added
        // first. They hold `level` by reference, so it must outlive them.
        scripts.add(inputOff, [&level] { level.mouse_disable_fun(); });
        if (inputBackOn) scripts.add(inputOnFrame(), [&level] { level.mouse_enable_fun(); });
    }
    // Outside the input test, so a two-frame clip can have a win frame too.
    if (winFrame) {
        scripts.add(*winFrame, [&level] {
            level.stopAllSounds();
            level.playSound("win");
        });
    }
}

}  // namespace kinds
