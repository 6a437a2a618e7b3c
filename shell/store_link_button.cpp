/*
 * Styles itself as a button and, from its single frame's script, listens for presses that open the
 * document's store address through the device.
 */
#include "shell/store_link_button.h"

#include "shell/document.h"
#include "shell/looks.h"

namespace shell {

StoreLinkButton::StoreLinkButton(AdMobPushExample& document)
    : Clip("store_btn", 1), document_(document) {
    looks::styleButton(*this, 200, 56, "More Games", looks::ButtonArt::Green);
    setPosition(130, 420);
    setFrameScript(1, [this] {
        // The clip listens on itself, so no child has to be looked up.
        addListener(platform::EventType::Press, "logofun2",
                    [this](const platform::Event&) { logofun2(); });
    });
}

void StoreLinkButton::logofun2() {
    // Through the platform's URL service, which opens web addresses only.
    document_.services().device.openUrl(document_.android_url());
}

}  // namespace shell
