/*
 * Builds a one-frame clip whose frame script finds the button by name and gives it a press
 * listener with an empty body.
 */
#include "shell/logo_button.h"

#include "shell/looks.h"

namespace shell {

LogoButton::LogoButton() : Clip("logo_btn", 1) {
    setPosition(670, 420);
    place(1, 1, [] {
        return looks::button("an_btn", {0, 0}, 200, 56, "Logo", looks::ButtonArt::Sky);
    });
    setFrameScript(1, [this] {
        if (platform::DisplayObject* button = childByName("an_btn"))
            button->addListener(platform::EventType::Press, "logofun2",
                                [](const platform::Event&) {});
    });
}

}  // namespace shell
