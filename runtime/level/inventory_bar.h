#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"
#include "runtime/package/navigation.h"

namespace runtime {

class SceneTimeline;

// The inventory bar: fly-to-bar, settle, removal with re-arrangement, scrolling by hover and
// the hover glow. It lives on the scene timeline and works on the level's `invMc`.
class InventoryBar {
public:
    static constexpr double kItemSize = 50;
    static constexpr double kScrollStep = 10;
    static constexpr double kEasing = 0.2;
    static constexpr double kArcHeight = 200;

    InventoryBar(SceneTimeline& level, BarGeometry geometry);

    // Set-up scene: empty list, no scroll, the strip bound.
    void reset();
    // Main: strip at rest and the scroll arrows wired.
    void wireArrows();

    void inv_fun(platform::DisplayObject& item);
    void re_arrange_fun(platform::DisplayObject& item);
    void remove_inv_item(std::string_view name);
    platform::DisplayObject* visible_inv_item(std::string_view name) const;
    // The per-frame scroll step of `eve_fun`.
    void scrollStep();
    // The level end: every listed item off its parent and the list emptied.
    void removeAllItems();

    void add_glow_fun(platform::DisplayObject& object) const;
    void remov_glow_fun(platform::DisplayObject& object) const;

    // Puts an item that was lifted out (dragged) back into the strip at its slot target.
    void returnToStrip(platform::DisplayObject& item);
    // Takes a listed item out of the strip into the bar container, stopping its move.
    void liftOut(platform::DisplayObject& item);

    // The list `invArr` without its empty entry 0, oldest first.
    const std::vector<platform::DisplayPtr>& items() const { return invArr_; }
    bool isListed(const platform::DisplayObject& item) const;
    // The strip bound at set-up; it dies with the scenes of its span, and the handle with it.
    platform::Container* strip() const {
        const platform::DisplayPtr bound = invMc1_.lock();
        return bound ? bound->asContainer() : nullptr;
    }
    platform::Container* barContainer() const;
    const BarGeometry& geometry() const { return geometry_; }
    bool flying() const { return flyInProgress_; }

    // What a press on a settled item does (drag or close-up); wired by the settle.
    using ItemPressHandler = std::function<void(platform::DisplayObject&, const platform::Event&)>;
    void setItemPressHandler(ItemPressHandler handler) { onItemPress_ = std::move(handler); }

    double speed = 0;
    bool moved = false;
    std::vector<platform::GlowFilter> glowArr;

private:
    void startFly(platform::DisplayObject& item);
    void inv_fun1(const platform::DisplayPtr& item);
    void re_arrange_fun2();
    void moveToSlotTarget(platform::DisplayObject& item);
    void maskStrip();
    void over_fun(platform::DisplayObject& arrow);
    void out_fun(platform::DisplayObject& arrow);
    long listIndex(const platform::DisplayObject& item) const;

    SceneTimeline& level_;
    BarGeometry geometry_;
    std::weak_ptr<platform::DisplayObject> invMc1_;
    std::vector<platform::DisplayPtr> invArr_;
    bool flyInProgress_ = false;
    int play_ = 0;  // counts set-ups and level ends, so a fly of an ended play is dropped
    std::deque<std::weak_ptr<platform::DisplayObject>> waitingFlights_;
    ItemPressHandler onItemPress_;
};

}  // namespace runtime
