/*
 * Shifts the level buttons one slot around a ring when an arrow is pressed. A press sets the
 * direction in st_, which refused and fun1 both read; then fun2 clears the moved marks and fun1
 * walks the ring, giving each button its next slot and a tween to that slot's position. The slot
 * is stored on the button itself, and reset must run first because it records where the slots are.
 */
#include "shell/carousel.h"

#include <charconv>
#include <string>

namespace shell {

namespace {

// Each entry hands its button to the next one, and entry 11 repeats entry 1 to close the ring.
// Forward, slot 1 goes to 2 and slot 10 to 1; backward, slot 10 goes to 9 and slot 1 to 10.
constexpr std::array<int, levels::kCount + 2> kForwardRing = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
constexpr std::array<int, levels::kCount + 2> kBackwardRing = {0, 10, 9, 8, 7, 6,
                                                               5, 4,  3, 2, 1, 10};

// Slot a button holds, and whether it has moved yet in the shift under way.
constexpr std::string_view kSlot = "pro";
constexpr std::string_view kMoved = "pro1";
constexpr double kNotMoved = 1;
constexpr double kMovedAlready = 2;

constexpr int kLastSlotOfButton10 = 3;

// "btn1" -> 1, "btn2" -> 2; anything else -> 0.
int directionOf(const std::string& arrowName) {
    // Stays 0 when no number follows the first three characters, and btnfun then ignores the
    // press.
    int direction = 0;
    if (arrowName.size() > 3)
        std::from_chars(arrowName.data() + 3, arrowName.data() + arrowName.size(), direction);
    return direction;
}

}  // namespace

Carousel::Carousel(platform::DisplayObject& menu, platform::TweenScope& tweens)
    : menu_(menu), tweens_(tweens) {}

void Carousel::reset(const std::array<platform::DisplayPtr, levels::kCount>& buttons) {
    cnt_ = 1;
    st_ = 0;
    rArr1_ = kForwardRing;
    rArr2_ = kBackwardRing;
    for (int i = 1; i <= levels::kCount; ++i) {
        const platform::DisplayPtr& button = buttons[static_cast<std::size_t>(i - 1)];
        buttons_[static_cast<std::size_t>(i - 1)] = button;
        // A null button leaves its slot's coordinates as they were.
        if (!button) continue;
        button->setField(kSlot, i);
        button->setField(kMoved, kNotMoved);
        arrX_[static_cast<std::size_t>(i)] = button->x();
        arrY_[static_cast<std::size_t>(i)] = button->y();
    }
}

void Carousel::armArrow(platform::DisplayObject& arrow) {
    // The platform has no keyboard focus, so there is no focus order to leave.
    arrow.setHandCursor(true);
    // The handler keeps a bare pointer to this carousel, which must outlive the listener.
    arrow.addListener(platform::EventType::Press, "btnfun",
                      [this](const platform::Event& event) { btnfun(event); });
}

void Carousel::btnfun(const platform::Event& event) {
    st_ = directionOf(event.currentTarget->name());
    if (st_ != 1 && st_ != 2) return;
    if (refused()) return;
    cnt_ = 1;
    // After a full shift the buttons still carry the moved mark, so without this step fun1 would
    // find no button and stop at once.
    fun2();
    fun1();
}

// The limits follow the end buttons. From the starting order the first arrow is refused at once,
// while the second can shift seven times, taking button 10 from slot 10 to slot 3. If either end
// button is gone, both directions are refused.
bool Carousel::refused() const {
    const platform::DisplayPtr first = buttons_.front().lock();
    const platform::DisplayPtr last = buttons_.back().lock();
    if (!first || !last) return true;
    if (st_ == 1) return first->field(kSlot) == 1;
    return last->field(kSlot) == kLastSlotOfButton10;
}

void Carousel::fun2() {
    for (const auto& weak : buttons_)
        if (const platform::DisplayPtr button = weak.lock()) button->setField(kMoved, kNotMoved);
}

void Carousel::fun1() {
    const Ring& ring = st_ == 1 ? rArr1_ : rArr2_;
    while (cnt_ < levels::kCount + 1) {
        // The button that just moved into a slot is marked moved, so this finds the one
        // that held the slot before.
        const platform::DisplayPtr button =
            unmovedButtonInSlot(ring[static_cast<std::size_t>(cnt_)]);
        // An empty slot ends the shift here. Input is switched off only after a button is found,
        // so a shift that moves nothing leaves the menu usable.
        if (!button) return;
        ++cnt_;
        setMenuInput(false);
        const int slot = ring[static_cast<std::size_t>(cnt_)];
        button->setField(kSlot, slot);
        button->setField(kMoved, kMovedAlready);
        platform::TweenRequest move;
        move.duration = kMoveTime;
        // The targets are the recorded slot positions, not offsets from the button, so repeated
        // shifts do not drift.
        move.to = {{platform::TweenProperty::X, arrX_[static_cast<std::size_t>(slot)]},
                   {platform::TweenProperty::Y, arrY_[static_cast<std::size_t>(slot)]}};
        // The moves share one duration, so the first to complete can switch input back on for the
        // whole menu.
        move.onComplete = [this] { setMenuInput(true); };
        tweens_.to(button, std::move(move));
    }
}

platform::DisplayPtr Carousel::unmovedButtonInSlot(int slot) const {
    for (const auto& weak : buttons_) {
        const platform::DisplayPtr button = weak.lock();
        if (button && button->field(kSlot) == slot && button->field(kMoved) == kNotMoved)
            return button;
    }
    return nullptr;
}

void Carousel::setMenuInput(bool on) {
    menu_.setMouseEnabled(on);
    menu_.setMouseChildren(on);
}

}  // namespace shell
