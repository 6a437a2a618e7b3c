/*
 * Offers items and arms doors, each for a single use recorded as a flag in `Var`. When an object
 * is offered, a flag already set leads straight to the finished look: the item hidden, the door at
 * rest. Otherwise a press listener is added, and the press removes it, sets the flag and then
 * hands the item to the bar or plays the door.
 */
#include "runtime/level/pickup.h"

#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/flag_names.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

// A bar without a container holds nothing, so the answer is false.
bool Pickup::inTheBar(const DisplayObject& item) const {
    const platform::Container* bar = bar_.barContainer();
    return bar && bar->containsDescendant(&item);
}

void Pickup::add_list_fun(DisplayObject& item) {
    // An item already flying or listed belongs to the bar, whatever its old holder thinks.
    if (inTheBar(item)) return;
    if (level_.Var().flag(takenFlag(item.name()))) {
        item.setVisible(false);
        return;
    }
    if (level_.traits().handCursorOnOffers) item.setHandCursor(true);
    item.addListener(EventType::Press, "taken_fun",
                     [this, &item](const platform::Event&) { taken_fun(item); });
}

void Pickup::taken_fun(DisplayObject& item) {
    level_.playSound("click");
    // The second sound follows 50 ms after the click on the level's own timers, so unloading the
    // level cancels it.
    level_.timers().after(50, [this] { level_.playSound("collect"); });
    const std::string flag = takenFlag(item.name());
    if (level_.Var().flag(flag)) return;
    item.removeListener(EventType::Press, "taken_fun");
    level_.Var().setFlag(flag, true);
    bar_.inv_fun(item);
    // The loop does not stop at the first match, since one item may have several shadows. A shadow
    // with clip `a` and child `b` is looked up as `a.b`.
    for (const Shadow& shadow : shadows_)
        if (item.name() == shadow.item)
            if (DisplayObject* shade = level_.instance(shadow.clip + "." + shadow.child))
                shade->setVisible(false);
}

void Pickup::doors_open_fun(DisplayObject& tap, platform::Clip& door, const std::string& name,
                            const std::string& restLabel) {
    if (level_.Var().flag(doorFlag(name))) {
        door.gotoAndStop(std::string_view(restLabel));
        return;
    }
    tap.setHandCursor(true);
    // The door is held weakly, so an armed tap does not keep it alive; the press has to cope with
    // a door that is gone.
    std::weak_ptr<DisplayObject> doorHandle = door.self();
    tap.addListener(EventType::Press, "dopen_fun",
                    [this, &tap, name, doorHandle](const platform::Event&) {
                        dopen_fun(tap, name, doorHandle);
                    });
}

void Pickup::dopen_fun(DisplayObject& tap, const std::string& name,
                       const std::weak_ptr<DisplayObject>& door) {
    level_.playSound("click");
    const std::string flag = doorFlag(name);
    if (level_.Var().flag(flag)) return;
    tap.removeListener(EventType::Press, "dopen_fun");
    // Set before the door is looked up: even if the clip no longer exists, the next arming finds
    // the door open and shows `restLabel`.
    level_.Var().setFlag(flag, true);
    const auto clip = door.lock();
    if (platform::Clip* doorClip = clip ? clip->asClip() : nullptr)
        doorClip->gotoAndPlay(doorClip->currentFrame() + 1);
}

}  // namespace runtime
