/*
 * Runs a clip whose one tappable child sets a flag and plays the reveal. Frame 1 reads that flag
 * to choose between waiting for the tap and jumping to the end, and the arming mode decides
 * whether a revealed clip still takes taps. The handler stores the flag before it moves the
 * timeline, so any later pass through frame 1 finds it set.
 */
#include "kinds/tap_reveal.h"

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

namespace {

constexpr const char* kTapHandler = "tapFunc";

// Maps one of two spellings to its value; any other text is an error naming both.
template <class Choice>
Choice readChoice(const JsonNode& node, const char* first, Choice firstChoice, const char* second,
                  Choice secondChoice) {
    const std::string text = node.string();
    if (text == first) return firstChoice;
    if (text == second) return secondChoice;
    node.fail("unknown form " + runtime::inQuotes(text) + " (" + first + ", " + second + ")");
}

}  // namespace

TapRevealParams TapRevealParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"tap", "event", "flag", "arming", "after_tap", "start", "end", "input_on",
                      "frames", "end_action"});
    TapRevealParams result;
    result.tap = params.field("tap").string();
    requireChild(instance, result.tap, params.field("tap"));
    result.event = readChoice(params.field("event"), "press", platform::EventType::Press, "click",
                              platform::EventType::Click);
    result.flag = params.field("flag").string();
    result.arming = readChoice(params.field("arming"), "while_clear", Arming::WhileClear,
                               "every_visit", Arming::EveryVisit);
    result.keepsHandler = readChoice(params.field("after_tap"), "remove", false, "keep", true);
    result.start =
        readChoice(params.field("start"), "frame_2", Start::FromFrame2, "play_on", Start::PlayOn);
    result.reveal = Reveal::read(params, {.twoFrame = true, .noSwitching = true});
    result.frames = result.reveal.end;
    if (const auto frames = params.optionalField("frames")) {
        // A larger frame count is accepted only with "play_on", and it may not be smaller than the
        // end frame.
        if (result.start != Start::PlayOn)
            frames->fail("only a reveal that plays on runs past its end frame");
        result.frames = integerAtLeast(*frames, result.reveal.end);
    }
    result.endAction =
        EndAction::read(params, instance, EndForms::of<end_form::Offer, end_form::Nothing>());
    // Without a reward the optional is empty and never equals the tap name.
    if (result.endAction.endFrameChild() == result.tap)
        params.field("tap").fail("the tap child cannot be the reward");
    return result;
}

runtime::KindReferences TapRevealParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({flag, "flag"});
    endAction.addReferences(refs);
    return refs;
}

TapReveal::TapReveal(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.frames), params_(std::move(params)) {
    buildRevealTimeline(
        build, [this] { firstFrame(); }, params_.reveal, params_.endAction);
}

void TapReveal::firstFrame() {
    stop();
    const bool revealed = Var().flag(params_.flag);
    if (revealed) gotoAndStop(std::string_view("end"));
    // Arming follows the jump, so on a revealed visit the child is looked up on the end frame.
    if (!revealed || params_.arming == TapRevealParams::Arming::EveryVisit) arm();
}

void TapReveal::arm() {
    platform::DisplayObject* tap = childByName(params_.tap);
    if (!tap) return;
    tap->addListener(params_.event, kTapHandler, [this](const platform::Event&) { onTap(); });
}

void TapReveal::onTap() {
    // With "keep" the listener stays, and every further tap runs this handler again.
    if (!params_.keepsHandler) {
        if (platform::DisplayObject* tap = childByName(params_.tap))
            tap->removeListener(params_.event, kTapHandler);
    }
    Var().setFlag(params_.flag, true);
    if (params_.start == TapRevealParams::Start::FromFrame2)
        gotoAndPlay(2);
    else
        play();
}

}  // namespace kinds
