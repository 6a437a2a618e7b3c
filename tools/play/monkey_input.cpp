/*
 * Turns dice rolls into pointer input and time steps on a headless host, with a line of text
 * saying what was done. A tap or drag first picks its points and notes the objects' paths, then
 * sends the input, because handlers may change the display tree. Presses go through one gate that
 * lets a showing interstitial swallow them, and the caller then ends the gesture without a
 * release. Points and choices draw from the shared dice, so the order of the draws is part of what
 * a seed reproduces.
 */
#include "tools/play/monkey_input.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "runtime/state/state_store.h"
#include "tools/play/display_walk.h"

namespace play {

using platform::DisplayObject;
using platform::Point;
using platform::Rect;

namespace {

constexpr platform::Millis kLongestTimeStep = 2000;
constexpr platform::Millis kLongestHold = 1500;
constexpr platform::Millis kLongestAway = 3000;
constexpr platform::Millis kFrame = 1000 / platform::kFramesPerSecond;
constexpr Rect kStage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};

std::string describe(Point p) {
    return "(" + runtime::formatNumber(std::round(p.x)) + "," +
           runtime::formatNumber(std::round(p.y)) + ")";
}

}  // namespace

// Lists `top` first, then what lies below it. A box that merely overlaps the stage counts, so part
// of it may be outside; the list is empty when nothing qualifies.
std::vector<DisplayObject*> MonkeyInput::visibleBelow(DisplayObject& top,
                                                      bool interactiveOnly) const {
    std::vector<DisplayObject*> found;
    const auto consider = [&](DisplayObject& object) {
        if (!showsOnStage(object) || !object.stageBounds().overlaps(kStage)) return;
        if (interactiveOnly && !object.hasListeners(platform::EventType::Press) &&
            !object.hasListeners(platform::EventType::Click))
            return;
        found.push_back(&object);
    };
    consider(top);
    forEachBelow(top, consider);
    return found;
}

// The braces evaluate x before y, so the order of the two draws does not depend on the compiler.
Point MonkeyInput::anywhere() {
    return {dice_.between(0, platform::Stage::kWidth), dice_.between(0, platform::Stage::kHeight)};
}

Point MonkeyInput::on(const DisplayObject& object) {
    const Rect box = object.stageBounds();
    const bool centre = dice_.chance(0.5);
    const double x = centre ? box.centre().x : dice_.between(box.x, box.right());
    const double y = centre ? box.centre().y : dice_.between(box.y, box.bottom());
    // An object may stick out of the stage: a box from x -50 to 30 with a draw of -20 gives 0,
    // still a point on the stage.
    return {std::clamp(x, 0.0, platform::Stage::kWidth - 1),
            std::clamp(y, 0.0, platform::Stage::kHeight - 1)};
}

bool MonkeyInput::press(Point at) {
    // The host gets no press when an interstitial swallows it, so a caller that receives false
    // must not send a release.
    if (ads_ && ads_->shownInterstitial()) {
        ads_->dismissInterstitial();
        return false;
    }
    host_.press(at);
    return true;
}

std::string MonkeyInput::tapAt(Point at, const DisplayObject& root) {
    // Looked up before the move and the press, since either may change what lies there. It may be
    // another object than the one tapOn aimed at.
    DisplayObject* target = host_.stage().targetAt(at);
    const std::string onto = target ? pathOf(*target, root) : "";
    host_.move(at);
    if (!press(at)) return "press " + describe(at) + " closing the interstitial";
    host_.release(at);
    return "press " + describe(at) + (onto.empty() ? "" : " on '" + onto + "'");
}

Done MonkeyInput::tapOn(const DisplayObject& object, const DisplayObject& root) {
    return {tapAt(on(object), root)};
}

Done MonkeyInput::tapAnywhere(const DisplayObject& root) {
    return {tapAt(anywhere(), root)};
}

Done MonkeyInput::moveAnywhere() {
    const Point at = anywhere();
    host_.move(at);
    return {"move " + describe(at)};
}

Done MonkeyInput::leave() {
    host_.leave();
    return {"leave"};
}

Done MonkeyInput::advance() {
    // The + 1 puts 2000 ms itself within reach.
    const auto ms = static_cast<platform::Millis>(dice_.below(kLongestTimeStep + 1));
    host_.advance(ms);
    return {"advance " + std::to_string(ms)};
}

Done MonkeyInput::advanceAFrame() {
    const platform::Millis ms = kFrame * static_cast<platform::Millis>(1 + dice_.below(2));
    host_.advance(ms);
    return {"advance " + std::to_string(ms)};
}

void MonkeyInput::sendAway() {
    platform::RecordingDevice& device = host_.device();
    device.notify(platform::AppEvent::Deactivated);
    host_.advance(static_cast<platform::Millis>(dice_.below(kLongestAway)));
    device.notify(platform::AppEvent::Activated);
}

Done MonkeyInput::settle(platform::Millis time) {
    host_.advance(time);
    return {"settle " + std::to_string(time), true};
}

Done MonkeyInput::drag(const DisplayObject& from, const DisplayObject& to,
                       const DisplayObject& root) {
    const std::string what = "drag '" + pathOf(from, root) + "' to '" + pathOf(to, root) + "'";
    // Both points are fixed here because the press may move or remove either object; neither is
    // touched after it.
    const Point start = on(from);
    const Point end = on(to);
    host_.move(start);
    if (!press(start)) return {what + ", closing the interstitial"};
    const int moves = 1 + static_cast<int>(dice_.below(12));
    Point at = start;
    for (int k = 1; k <= moves; ++k) {
        // The last step has f = 1 and lands on `end`: 4 moves from x 100 to 300 pass 150, 200, 250
        // and 300.
        const double f = static_cast<double>(k) / moves;
        at = {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f};
        host_.move(at);
        if (dice_.chance(0.2)) host_.advance(kFrame * (1 + dice_.below(2)));
        if (dice_.chance(0.02))
            host_.advance(static_cast<platform::Millis>(dice_.below(kLongestHold)));
    }
    if (dice_.chance(0.1)) {
        host_.leave();
        return {what + ", left the stage"};
    }
    host_.release(at);
    return {what + ", released at " + describe(at)};
}

}  // namespace play
