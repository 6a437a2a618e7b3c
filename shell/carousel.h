#pragma once

#include <array>
#include <memory>

#include "platform/display/display_object.h"
#include "platform/display/event.h"
#include "platform/tween/tweener.h"
#include "shell/level_table.h"

namespace shell {

// The level select's ring of ten slots. Each level button holds a slot (its `pro` field);
// an arrow moves every button one slot along the ring in 0.2 s, and the menu takes no input
// until the moves end. The first arrow stops with button 1 in slot 1, the second with
// button 10 in slot 3.
class Carousel {
public:
    static constexpr platform::Millis kMoveTime = 200;

    Carousel(platform::DisplayObject& menu, platform::TweenScope& tweens);

    // Button i takes slot i, which is wherever the button stands now.
    void reset(const std::array<platform::DisplayPtr, levels::kCount>& buttons);
    void armArrow(platform::DisplayObject& arrow);

private:
    using Ring = std::array<int, levels::kCount + 2>;

    void btnfun(const platform::Event& event);
    bool refused() const;
    void fun2();
    void fun1();
    platform::DisplayPtr unmovedButtonInSlot(int slot) const;
    void setMenuInput(bool on);

    platform::DisplayObject& menu_;
    platform::TweenScope& tweens_;
    std::array<std::weak_ptr<platform::DisplayObject>, levels::kCount> buttons_;
    // The order in which the slots hand on their buttons, per direction; entry 0 is unused.
    Ring rArr1_{};
    Ring rArr2_{};
    // Where slots 1 to 10 are; entry 0 is unused.
    std::array<double, levels::kCount + 1> arrX_{};
    std::array<double, levels::kCount + 1> arrY_{};
    int st_ = 0;
    int cnt_ = 1;
};

}  // namespace shell
