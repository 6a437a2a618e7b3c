/*
 * Reads a board's params and builds the clip that, on frame 1, redraws the set from Var and
 * decides whether it is finished. Reading takes the completion form first, because that form
 * settles which other keys are legal. The constructor puts firstFrame on frame 1, and only the End
 * form adds reveal scripts and an end action on later frames. The board keeps no record of its
 * own: placed() asks Var each time, so the picture follows the flags.
 */
#include "kinds/collection_board.h"

#include <algorithm>

#include "kinds/params.h"
#include "runtime/package/flag_names.h"

namespace kinds {

using Display = CollectionBoardParams::Display;
using Completion = CollectionBoardParams::Completion;
using runtime::Element;
using runtime::JsonNode;

namespace {

// The lower bound is enforced by integerAtLeast and the upper one by a separate test in read,
// whose message spells out both numbers and must change with them.
constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 12;

Display readDisplay(const JsonNode& node) {
    const std::string form = node.string();
    if (form == "hide") return Display::Hide;
    if (form == "play") return Display::Play;
    if (form == "slots") return Display::Slots;
    node.fail("unknown display form " + runtime::inQuotes(form) + " (hide, play, slots)");
}

Completion readCompletion(const JsonNode& node) {
    const std::string form = node.string();
    if (form == "end") return Completion::End;
    if (form == "set_flag") return Completion::SetFlag;
    if (form == "display_only") return Completion::DisplayOnly;
    node.fail("unknown completion " + runtime::inQuotes(form) + " (end, set_flag, display_only)");
}

// A key is listed only where the completion uses it: "end_action" goes with "end" and "flag" with
// "set_flag", so a "display_only" board may have neither.
std::vector<std::string_view> allowedKeys(Completion completion) {
    std::vector<std::string_view> keys{"stem", "count", "pieces", "display", "counter", "complete"};
    if (completion == Completion::End) keys.insert(keys.end(), {"end", "input_on", "end_action"});
    if (completion == Completion::SetFlag) keys.push_back("flag");
    return keys;
}

// Needs count, pieces and display already filled in on the board, so read calls it after those
// three.
void checkPieceChildren(const CollectionBoardParams& board, const Element& instance,
                        const JsonNode& params) {
    // Errors point at the field the child names came from: "pieces" if given, else "stem", its
    // default.
    const JsonNode at = params.field(params.has("pieces") ? "pieces" : "stem");
    for (int k = 1; k <= board.count; ++k) {
        const std::string name = numbered(board.pieces, k);
        const Element& piece = requireChild(instance, name, at);
        if (board.display != Display::Play) continue;
        // A Play piece gets a label and a stop script on its last frame from givePiecesTheirEnd,
        // so kinds, texts and pieces with fewer than two looks are refused.
        if (piece.isKind() || piece.text || piece.looks.size() < 2)
            at.fail("piece " + runtime::inQuotes(name) + " needs frames of its own animation");
    }
}

}  // namespace

CollectionBoardParams CollectionBoardParams::read(const Element& instance) {
    const JsonNode params = paramsOf(instance);
    params.expectObject();
    CollectionBoardParams result;
    // Comes before allowOnly, which needs the completion to know the legal keys.
    result.completion = readCompletion(params.field("complete"));
    params.allowOnly(allowedKeys(result.completion));
    result.stem = params.field("stem").string();
    const JsonNode count = params.field("count");
    result.count = integerAtLeast(count, kFewestPieces);
    // With 13 the error comes from here; with 1 integerAtLeast has already refused it.
    if (result.count > kMostPieces) count.fail("a board takes 2 to 12 pieces");
    result.pieces = params.stringOr("pieces", result.stem);
    result.display = readDisplay(params.field("display"));
    checkPieceChildren(result, instance, params);
    if (const auto counter = params.optionalField("counter")) result.counter = counter->string();
    if (result.completion == Completion::SetFlag) result.flag = params.field("flag").string();
    if (result.completion == Completion::End) {
        result.reveal = Reveal::read(params, {.twoFrame = true});
        result.endAction =
            EndAction::read(params, instance,
                            EndForms::of<end_form::Offer, end_form::SetFlag, end_form::LevelEnd>());
    }
    return result;
}

runtime::KindReferences CollectionBoardParams::references() const {
    // With a counter, Hide and Play still need the hit flags to draw their pieces; Slots without a
    // counter needs them to know when the set is full.
    runtime::KindReferences refs;
    // Slot children read their own flags; a board with them tests only its counter.
    const bool readsHitFlags = display != Display::Slots || !counter;
    if (readsHitFlags) {
        for (int k = 1; k <= count; ++k)
            refs.flags.push_back({runtime::hitFlag(numbered(stem, k)), "stem"});
    }
    if (counter) refs.counters.push_back({*counter, "counter"});
    if (completion == Completion::SetFlag) refs.flags.push_back({flag, "flag"});
    if (completion == Completion::End) endAction.addReferences(refs);
    return refs;
}

// A board that does not complete by End has a single frame. The base is built before params is
// moved into params_, so the frame count may still come from params, but the body must use
// params_.
CollectionBoard::CollectionBoard(const runtime::KindBuild& build, Params params)
    : KindClip(build, params.completion == Completion::End ? params.reveal.end : 1),
      params_(std::move(params)) {
    FrameScripts scripts;
    Spans spans;
    scripts.add(1, [this] { firstFrame(); });
    if (params_.completion == Completion::End) {
        params_.reveal.addScripts(scripts, level());
        finishOn(params_.reveal.end, params_.endAction, scripts, spans);
    }
    // installOn copies the steps gathered so far, so a step added after this call would not run.
    scripts.installOn(*this);
    placeChildren(build, spans);
}

void CollectionBoard::firstFrame() {
    stop();
    // Must precede showPieces, which sends placed pieces to the "end" label made here.
    if (params_.display == Display::Play) givePiecesTheirEnd();
    if (params_.counter) {
        // With a counter the test comes first: for a count of 5, a counter at 5 completes without
        // calling showPieces, and at 4 the pieces are shown and the board waits.
        if (isComplete()) {
            complete();
            return;
        }
        showPieces();
        return;
    }
    // One pass both draws and counts: with 3 pieces and flags 1 and 3 set, showPieces returns 2
    // and the board stays open.
    if (showPieces() == params_.count) complete();
}

int CollectionBoard::showPieces() {
    int placedCount = 0;
    for (int k = 1; k <= params_.count; ++k) {
        const bool isPlaced = placed(k);
        if (isPlaced) ++placedCount;
        platform::Clip* piece = childClip(numbered(params_.pieces, k));
        // The piece has been counted by now, so a missing child affects the picture but not the
        // total.
        if (!piece) continue;
        if (params_.display == Display::Hide && !isPlaced) piece->setVisible(false);
        if (params_.display == Display::Play && isPlaced)
            piece->gotoAndStop(std::string_view("end"));
    }
    return placedCount;
}

bool CollectionBoard::isComplete() const {
    // A counter beyond the count is still complete, and the hit flags are not consulted.
    if (params_.counter) return Var().number(*params_.counter) >= params_.count;
    for (int k = 1; k <= params_.count; ++k)
        if (!placed(k)) return false;
    return true;
}

void CollectionBoard::complete() {
    switch (params_.completion) {
        case Completion::End:
            // Jumps over the reveal's frames, so a board found complete on frame 1 shows its end
            // without playing.
            gotoAndStop(std::string_view("end"));
            break;
        case Completion::SetFlag:
            Var().setFlag(params_.flag, true);
            break;
        case Completion::DisplayOnly:
            break;
    }
}

// Flags are named after the stem and children after pieces; the two differ when "pieces" is given.
bool CollectionBoard::placed(int piece) const {
    return Var().flag(runtime::hitFlag(numbered(params_.stem, piece)));
}

void CollectionBoard::givePiecesTheirEnd() {
    // A piece with an animation of its own rests on frame 1 until the drop rule plays it,
    // and stops on its last frame, its "end".
    for (int k = 1; k <= params_.count; ++k) {
        platform::Clip* piece = childClip(numbered(params_.pieces, k));
        if (!piece) continue;
        const int last = piece->totalFrames();
        piece->addLabel(last, "end");
        piece->setFrameScript(last, [piece] { piece->stop(); });
    }
}

}  // namespace kinds
