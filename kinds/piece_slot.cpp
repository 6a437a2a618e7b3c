/*
 * Runs a six-frame timeline that waits on frame 1 and switches the level's input off while it
 * plays. The flag is only read here, on frame 1; setting it and starting playback are left to
 * others.
 */
#include "kinds/piece_slot.h"

#include "kinds/params.h"

namespace kinds {

namespace {

constexpr int kInputOff = 2;
constexpr int kInputOn = 5;
constexpr int kEnd = 6;

}  // namespace

PieceSlotParams PieceSlotParams::read(const runtime::Element& instance) {
    const runtime::JsonNode params = paramsOf(instance);
    params.allowOnly({"done"});
    return {params.field("done").string()};
}

runtime::KindReferences PieceSlotParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({done, "done"});
    return refs;
}

PieceSlot::PieceSlot(const runtime::KindBuild& build, Params params)
    : KindClip(build, kEnd), params_(std::move(params)) {
    addLabel(kEnd, "end");
    setFrameScript(1, [this] {
        stop();
        // The jump passes over frames 2 to 5, so a filled slot leaves the level's input alone.
        if (Var().flag(params_.done)) gotoAndStop(kEnd);
    });
    // This and the script on frame 5 are a pair: playback that enters at frame 2 must reach frame
    // 5, or the level's input stays off.
    setFrameScript(kInputOff, [this] { level().mouse_disable_fun(); });
    setFrameScript(kInputOn, [this] { level().mouse_enable_fun(); });
    setFrameScript(kEnd, [this] { stop(); });
    placeChildren(build);
}

}  // namespace kinds
