/*
 * Keeps the collected items in a strip, one pitch apart, with the newest at the first slot. An
 * item enters through inv_fun, flies to the bar in startFly and settles in inv_fun1, which lists
 * it, wires its listeners and starts the next waiting flight. The field `vx` holds a target x, for
 * an item its slot and for the strip its scroll position, and tweens or scrollStep move the object
 * towards it. reset must bind the strip before wireArrows or a flight can use it. The counter
 * play_ lets a pending flight notice that its play has ended.
 */
#include "runtime/level/inventory_bar.h"

#include <algorithm>

#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::DisplayObject;
using platform::DisplayPtr;
using platform::EventType;
using platform::Point;
using platform::TweenProperty;

namespace {

// The mask the strip shows through, made by the runtime inside the bar container.
constexpr std::string_view kStripWindow = "stripWindow";

}  // namespace

InventoryBar::InventoryBar(SceneTimeline& level, BarGeometry geometry)
    : level_(level), geometry_(geometry) {}

platform::Container* InventoryBar::barContainer() const {
    DisplayObject* bar = level_.instance("invMc");
    return bar ? bar->asContainer() : nullptr;
}

void InventoryBar::reset() {
    speed = 0;
    moved = false;
    invArr_.clear();
    waitingFlights_.clear();
    flyInProgress_ = false;
    // A flight still under way compares its saved number with this one when its timer fires, finds
    // them different and does not settle.
    ++play_;
    DisplayObject* bound = level_.instance("invMc.mc");
    invMc1_ = bound && bound->asContainer() ? bound->self() : nullptr;
}

void InventoryBar::wireArrows() {
    if (strip()) {
        // Position and scroll target are zeroed together; otherwise scrollStep would glide the
        // strip to the old target.
        strip()->setX(0);
        strip()->setField("vx", 0);
    }
    const struct {
        const char* name;
        double dir;
    } arrows[] = {{"invMc.Lbtn", -1}, {"invMc.Rbtn", 1}};
    for (const auto& [name, dir] : arrows) {
        DisplayObject* arrow = level_.instance(name);
        if (!arrow) continue;
        // over_fun multiplies this by kScrollStep, so the left arrow gives a speed of -10 and the
        // right arrow 10.
        arrow->setField("dir", dir);
        arrow->setHandCursor(true);
        arrow->addListener(EventType::PointerOver, "over_fun",
                           [this, arrow](const platform::Event&) { over_fun(*arrow); });
        arrow->addListener(EventType::PointerOut, "out_fun",
                           [this, arrow](const platform::Event&) { out_fun(*arrow); });
    }
    maskStrip();
}

// The strip scrolls by steps that may stop between two slots; what it moves past an arrow
// goes out of sight at the arrow's inner edge instead of showing half under or beside it.
void InventoryBar::maskStrip() {
    platform::Container* bar = barContainer();
    DisplayObject* left = level_.instance("invMc.Lbtn");
    DisplayObject* right = level_.instance("invMc.Rbtn");
    if (!bar || !strip() || !left || !right) return;
    const platform::Rect leftBox = left->localBounds();
    const platform::Rect rightBox = right->localBounds();
    // Bounds are local to each arrow, so its position is added. A left arrow at 10 with its box
    // ending at 30 gives 40; a right arrow at 400 with its box starting at 0 gives 400, a window
    // 360 wide.
    const double from = left->x() + leftBox.right();
    const double to = right->x() + rightBox.x;
    if (to <= from) return;
    DisplayObject* window = bar->childByName(kStripWindow);
    // A later call finds the window by its name and just resizes it, so the bar never gathers
    // several.
    if (!window) {
        auto made = std::make_shared<DisplayObject>(std::string(kStripWindow));
        made->setMouseEnabled(false);
        made->setMouseChildren(false);
        bar->addChildAt(made, 0);
        window = made.get();
    }
    const double top = std::min(left->y() + leftBox.y, right->y() + rightBox.y);
    const double bottom = std::max(left->y() + leftBox.bottom(), right->y() + rightBox.bottom());
    window->look().shape = platform::Shape::Rectangle;
    window->look().box = {from, top, to - from, bottom - top};
    strip()->setMask(window->self());
}

void InventoryBar::add_glow_fun(DisplayObject& object) const {
    object.setFilters(glowArr);
}

void InventoryBar::remov_glow_fun(DisplayObject& object) const {
    object.setFilters({});
}

void InventoryBar::inv_fun(DisplayObject& item) {
    if (flyInProgress_) {
        // One fly at a time: a second item waits for the first to settle, so every item
        // gets its own slot and input stays off until the last one lands.
        level_.mouse_disable_fun();
        waitingFlights_.push_back(item.self());
        return;
    }
    startFly(item);
}

void InventoryBar::startFly(DisplayObject& item) {
    platform::Container* bar = barContainer();
    if (!bar || !strip()) return;
    level_.mouse_disable_fun();
    flyInProgress_ = true;
    // The strip goes to its origin before the landing point is worked out below, since that point
    // is converted through the strip's position.
    strip()->setX(0);
    strip()->setField("vx", 0);
    const Point start = item.parent() ? item.parent()->localToStage({item.x(), item.y()})
                                      : Point{item.x(), item.y()};
    const Point end = strip()->localToStage({geometry_.pitch, 0});
    // Every listed item moves up one slot to free the first. With a pitch of 60, targets 60 and
    // 120 become 120 and 180.
    for (const DisplayPtr& listed : invArr_) {
        listed->setField("vx", listed->field("vx") + geometry_.pitch);
        moveToSlotTarget(*listed);
    }
    platform::reparent(item, *bar);
    // Bends the path through a point halfway across and 200 above the start: from (100, 400) to
    // (300, 500) the control point is (200, 200).
    const Point control{(start.x + end.x) / 2, start.y - kArcHeight};
    const Point endInBar = bar->stageToLocal(end);
    const Point controlInBar = bar->stageToLocal(control);
    level_.tweens().to(item.self(), {500,
                                     platform::Easing::CircIn,
                                     {{TweenProperty::X, endInBar.x},
                                      {TweenProperty::Y, endInBar.y},
                                      {TweenProperty::Width, kItemSize},
                                      {TweenProperty::Height, kItemSize},
                                      {TweenProperty::Alpha, 0.5}},
                                     controlInBar,
                                     {}});
    item.setMotionBlur(true);
    const DisplayPtr flown = item.self();
    const int play = play_;
    // One millisecond longer than the 500 ms flight, so the item settles after the tween has run
    // its course.
    level_.timers().after(501, [this, flown, play] {
        if (play != play_) {
            // The play ended while the item flew: it never reaches the next play's bar.
            if (flown->parent()) flown->parent()->removeChild(flown.get());
            return;
        }
        inv_fun1(flown);
    });
}

void InventoryBar::inv_fun1(const DisplayPtr& item) {
    // No leftover tween may overwrite the final values set below, among them the alpha that the
    // flight lowered to 0.5.
    level_.context().tweener.killTweensOf(*item);
    item->setMotionBlur(false);
    item->setAlpha(1);
    level_.mouse_enable_fun();
    strip()->addChild(item);
    item->setPosition(geometry_.pitch, 0);
    // Records the slot that moveToSlotTarget and returnToStrip later bring the item to.
    item->setField("vx", geometry_.pitch);
    item->setField("vy", 0);
    if (geometry_.upright) item->setRotation(0);
    item->setWidth(kItemSize);
    item->setHeight(kItemSize);
    invArr_.push_back(item);
    item->setHandCursor(true);
    // The listeners sit on the item itself, so capturing a shared handle in them would make the
    // item keep itself alive.
    DisplayObject* raw = item.get();
    item->addListener(EventType::PointerOver, "over_fun2", [this, raw](const platform::Event&) {
        if (!level_.gameEnd()) add_glow_fun(*raw);
    });
    item->addListener(EventType::PointerOut, "out_fun2", [this, raw](const platform::Event&) {
        if (!level_.gameEnd()) remov_glow_fun(*raw);
    });
    item->addListener(EventType::Press, "press_fun", [this, raw](const platform::Event& press) {
        // The handler is looked up at the time of the press, so one set after the item settled
        // still takes effect.
        if (onItemPress_) onItemPress_(*raw, press);
    });
    flyInProgress_ = false;
    // Skips items that are gone by now and starts the first one left. Its own settling comes back
    // here for the rest, so one flight is started per call.
    while (!waitingFlights_.empty()) {
        const DisplayPtr next = waitingFlights_.front().lock();
        waitingFlights_.pop_front();
        if (next) {
            startFly(*next);
            return;
        }
    }
}

long InventoryBar::listIndex(const DisplayObject& item) const {
    for (std::size_t i = 0; i < invArr_.size(); ++i)
        if (invArr_[i].get() == &item) return static_cast<long>(i);
    return -1;
}

bool InventoryBar::isListed(const DisplayObject& item) const {
    return listIndex(item) >= 0;
}

void InventoryBar::moveToSlotTarget(DisplayObject& item) {
    level_.tweens().to(
        item.self(), {500,
                      platform::Easing::QuadOut,
                      {{TweenProperty::X, item.field("vx")}, {TweenProperty::Y, item.field("vy")}},
                      {},
                      {}});
}

void InventoryBar::re_arrange_fun(DisplayObject& item) {
    const long r = listIndex(item);
    if (r < 0) return;
    // Keeps the item alive to the end of the method, because its parent and the list both let go
    // of it below.
    const DisplayPtr keep = invArr_[static_cast<std::size_t>(r)];
    item.removeListener(EventType::PointerOver, "over_fun2");
    item.removeListener(EventType::PointerOut, "out_fun2");
    item.removeListener(EventType::Press, "press_fun");
    if (item.parent()) item.parent()->removeChild(&item);
    invArr_.erase(invArr_.begin() + r);
    // Older items come first in the list and sit further along the strip, so only those before r
    // close the gap. With a pitch of 60 and targets 180, 120, 60, removing the middle item moves
    // the first to 120 and leaves the last.
    for (long i = r - 1; i >= 0; --i) {
        DisplayObject& older = *invArr_[static_cast<std::size_t>(i)];
        older.setField("vx", older.field("vx") - geometry_.pitch);
        // An item lifted out of the strip just gets its new target; returnToStrip places it there
        // later.
        if (older.parent() == strip()) moveToSlotTarget(older);
    }
    level_.timers().after(501, [this] { re_arrange_fun2(); });
}

void InventoryBar::re_arrange_fun2() {
    if (!strip()) return;
    const double target = strip()->field("vx");
    // Takes back one slot of scrolling, but not past the start: with a pitch of 60, -90 becomes
    // -30 and -40 becomes 0.
    if (target < 0) strip()->setField("vx", std::min(0.0, target + geometry_.pitch));
}

void InventoryBar::remove_inv_item(std::string_view name) {
    if (DisplayObject* item = visible_inv_item(name)) re_arrange_fun(*item);
}

DisplayObject* InventoryBar::visible_inv_item(std::string_view name) const {
    if (!strip()) return nullptr;
    // The strip's own art is never an item, so only listed children count.
    for (const platform::DisplayPtr& child : strip()->children())
        if (child->name() == name && isListed(*child)) return child.get();
    return nullptr;
}

void InventoryBar::scrollStep() {
    if (!strip()) return;
    double target = strip()->field("vx");
    if (moved) {
        target += speed;
        if (target >= 0) target = 0;
        // Limits scrolling to the items that do not fit. Seven items with five visible and a pitch
        // of 60 give a lowest target of -120; when all fit, it is 0.
        const double hidden = std::max(0, static_cast<int>(invArr_.size()) - geometry_.visible);
        if (target <= -hidden * geometry_.pitch) target = -hidden * geometry_.pitch;
        strip()->setField("vx", target);
    }
    // Covers a fifth of the remaining way per call: with a target of -10 the strip goes from 0 to
    // -2, then to -3.6. This also runs when no arrow is hovered, so the strip glides to a stop.
    strip()->setX(strip()->x() + (target - strip()->x()) * kEasing);
}

void InventoryBar::over_fun(DisplayObject& arrow) {
    // While one arrow scrolls, entering another changes nothing until out_fun clears moved.
    if (level_.gameEnd() || moved) return;
    add_glow_fun(arrow);
    speed = kScrollStep * arrow.field("dir");
    moved = true;
}

void InventoryBar::out_fun(DisplayObject& arrow) {
    if (level_.gameEnd() || !moved) return;
    remov_glow_fun(arrow);
    moved = false;
}

void InventoryBar::returnToStrip(DisplayObject& item) {
    if (!strip()) return;
    strip()->addChild(item.self());
    // The stored target is in strip coordinates, so it fits once the item is the strip's child
    // again. It also reflects any slot change made while the item was out.
    item.setPosition(item.field("vx"), item.field("vy"));
}

void InventoryBar::liftOut(DisplayObject& item) {
    platform::Container* bar = barContainer();
    if (!bar) return;
    // A slot move still running would keep pulling the item towards strip coordinates after it has
    // changed parent.
    level_.context().tweener.killTweensOf(item);
    platform::reparent(item, *bar);
}

void InventoryBar::removeAllItems() {
    for (const DisplayPtr& item : invArr_)
        if (item->parent()) item->parent()->removeChild(item.get());
    invArr_.clear();
    waitingFlights_.clear();
    flyInProgress_ = false;
    // An item in flight is not listed yet, so the loop above misses it; the changed number makes
    // its timer take it off its parent.
    ++play_;
}

}  // namespace runtime
