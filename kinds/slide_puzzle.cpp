/*
 * Runs a board whose pieces slide between numbered slots until the arrangement matches the goal.
 * startMove starts the tweens and a timer, and finishMove commits the new slots when that timer
 * fires. Rules and Visit are held by shared pointers, so a move can finish even after the board is
 * gone. Pieces and slots count from 1, while the vectors behind them count from 0.
 */
#include "kinds/slide_puzzle.h"

#include <algorithm>

#include "kinds/params.h"

namespace kinds {

using runtime::Element;
using runtime::JsonNode;

namespace {

constexpr platform::Millis kSlideMs = 300;
// One millisecond longer than the slide, so the final positions are set after the tweens' time is
// up.
constexpr platform::Millis kBookkeepingMs = 301;

}  // namespace

SlidePuzzleParams SlidePuzzleParams::read(const Element& instance, const EndForms& endForms,
                                          const std::vector<std::string>& required) {
    const JsonNode params = paramsOf(instance);
    params.allowOnly({"gate", "solved", "end", "input_on", "end_action"});
    SlidePuzzleParams result;
    result.gate = params.field("gate").string();
    result.solved = params.field("solved").string();
    // No extra forms are allowed: the end frame is at least 3 and input comes back on the frame
    // before it.
    result.reveal = Reveal::read(params, {});
    result.endAction = EndAction::read(params, instance, endForms);
    for (const std::string& child : required) requireChild(instance, child, params);
    return result;
}

runtime::KindReferences SlidePuzzleParams::references() const {
    runtime::KindReferences refs;
    refs.flags.push_back({gate, "gate"});
    refs.flags.push_back({solved, "solved"});
    endAction.addReferences(refs);
    return refs;
}

// Compares classes, not slot numbers, so pieces of one class may trade places. With slotClass
// 1,1,2 and goalClass 1,1,2, slots 2,1,3 solve the board, but 3,1,2 do not, since piece 1 stands
// in a slot of class 2.
bool SlideLayout::solvedBy(const std::vector<int>& slots) const {
    for (std::size_t piece = 0; piece < slots.size(); ++piece)
        if (slotClass[static_cast<std::size_t>(slots[piece] - 1)] != goalClass[piece]) return false;
    return true;
}

platform::GlowFilter puzzleGlow(std::uint32_t rgb, double blur) {
    platform::GlowFilter glow;
    glow.color = platform::Color::rgb(rgb);
    glow.alpha = 1;
    glow.blurX = blur;
    glow.blurY = blur;
    glow.quality = 2;
    return glow;
}

// The initializers build on each other: `rules_` reads `params_`, and `visit_` reads `rules_`, so
// the members must be declared in that order.
SlidePuzzle::SlidePuzzle(const runtime::KindBuild& build, SlidePuzzleParams params,
                         SlideLayout layout, std::string pieceStem)
    : KindClip(build, params.reveal.end),
      params_(std::move(params)),
      rules_(std::make_shared<const Rules>(Rules{params_.gate, params_.solved, std::move(layout)})),
      visit_(std::make_shared<Visit>(Visit{rules_->layout.startSlots, {}})),
      pieceStem_(std::move(pieceStem)),
      tweens_(build.level.tweener()) {
    // Passes the members, not the moved-from argument: the end frame's script keeps a reference to
    // the action.
    buildRevealTimeline(
        build, [this] { firstFrame(); }, params_.reveal, params_.endAction);
}

void SlidePuzzle::firstFrame() {
    stop();
    if (Var().flag(rules_->solved)) {
        gotoAndStop(std::string_view("end"));
        return;
    }
    // The points are filled in before the pieces are armed, because startMove looks up its targets
    // in them.
    visit_->points = slotPoints();
    armPieces();
}

void SlidePuzzle::setInputOn(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

int SlidePuzzle::slotOf(int piece) const {
    return visit_->slots[static_cast<std::size_t>(piece - 1)];
}

// The reverse of slotOf, with 0 for an empty slot: with slots 3,1 slot 3 gives piece 1, slot 1
// gives piece 2 and slot 2 gives 0.
int SlidePuzzle::pieceAt(int slot) const {
    const auto found = std::find(visit_->slots.begin(), visit_->slots.end(), slot);
    if (found == visit_->slots.end()) return 0;
    return static_cast<int>(found - visit_->slots.begin()) + 1;
}

platform::DisplayObject* SlidePuzzle::piece(int number) const {
    return childByName(numbered(pieceStem_, number));
}

void SlidePuzzle::startMove(std::vector<Step> steps) {
    // Blocks this clip only, so no second move starts from presses on it during the slide. The
    // stored slots stay as they were until finishMove.
    setInputOn(false);
    for (const Step& step : steps) {
        platform::DisplayObject* moving = piece(step.piece);
        if (!moving) continue;
        const platform::Point to = visit_->points[static_cast<std::size_t>(step.toSlot - 1)];
        platform::TweenRequest slide;  // a straight line with the facility's default easing
        slide.duration = kSlideMs;
        slide.to = {{platform::TweenProperty::X, to.x}, {platform::TweenProperty::Y, to.y}};
        tweens_.to(moving->self(), std::move(slide));
    }
    // The timer holds the board weakly, so a pending move does not keep a left view alive, but it
    // shares ownership of the rules and the visit.
    level().afterInPlay(
        kBookkeepingMs,
        [board = std::weak_ptr<SlidePuzzle>(std::static_pointer_cast<SlidePuzzle>(self())),
         &level = level(), rules = rules_, visit = visit_,
         steps = std::move(steps)] { finishMove(board, level, *rules, *visit, steps); });
}

// Runs on the play's timer: it may find the board gone (the view was left), in which case
// only the arrangement and the solved flag change; the level's input is never touched.
void SlidePuzzle::finishMove(const std::weak_ptr<SlidePuzzle>& board,
                             runtime::LevelOperations& level, const Rules& rules, Visit& visit,
                             const std::vector<Step>& steps) {
    const std::shared_ptr<SlidePuzzle> held = board.lock();
    // A board that still exists but is no longer live is treated as gone.
    SlidePuzzle* shown = held && held->isLive() ? held.get() : nullptr;
    if (shown) shown->setInputOn(true);
    for (const Step& step : steps) {
        // Written by piece number, so a swap needs no spare slot: steps 1 to 2 and 2 to 1 simply
        // overwrite both entries.
        visit.slots[static_cast<std::size_t>(step.piece - 1)] = step.toSlot;
        if (!shown) continue;
        if (platform::DisplayObject* moved = shown->piece(step.piece)) {
            const platform::Point at = visit.points[static_cast<std::size_t>(step.toSlot - 1)];
            moved->setPosition(at.x, at.y);
        }
    }
    // The arrangement counts only if the gate flag is already set when the move ends; if it is set
    // later, another move has to finish before the board is judged again.
    const bool solves = level.Var().flag(rules.gate) && rules.layout.solvedBy(visit.slots);
    if (solves) level.Var().setFlag(rules.solved, true);
    if (!shown) return;
    if (!solves) {
        shown->clearGlow();
        return;
    }
    // The clip takes input again by now, so the pieces are disarmed before the reveal starts.
    shown->disarmPieces();
    shown->gotoAndPlay(2);
}

}  // namespace kinds
