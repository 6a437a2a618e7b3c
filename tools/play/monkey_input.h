#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ads/local_ads.h"
#include "platform/host/headless_host.h"
#include "tools/play/dice.h"

namespace runtime {
class SceneTimeline;
}

namespace play {

// One input of a monkey run as it is reported, and whether the app was left alone long
// enough for the level to settle.
struct Done {
    std::string action;
    bool settled = false;
};

// The monkey's hands: seeded pointer input and time steps on a headless host. A press while
// an interstitial shows closes it and reaches nothing else, as on a real screen.
class MonkeyInput {
public:
    MonkeyInput(Dice& dice, platform::HeadlessHost& host, platform::LocalAds* ads)
        : dice_(dice), host_(host), ads_(ads) {}

    Dice& dice() { return dice_; }
    platform::HeadlessHost& host() { return host_; }

    // Presses and releases on the object (its centre or a random point of its box).
    Done tapOn(const platform::DisplayObject& object, const platform::DisplayObject& root);
    Done tapAnywhere(const platform::DisplayObject& root);
    Done moveAnywhere();
    Done leave();
    Done advance();
    // A frame or two: short enough to land inside a fade or a flight.
    Done advanceAFrame();
    Done settle(platform::Millis time);
    // The app deactivated (a call, the home key) for up to 3 s, then activated again.
    void sendAway();
    // Presses `from` and moves toward `to` in a few steps, with frames now and then between
    // them, sometimes a long hold or the app sent away; released there, or the pointer
    // leaves the stage.
    Done drag(const platform::DisplayObject& from, const platform::DisplayObject& to,
              const platform::DisplayObject& root);

    // Objects below `top` that show on the stage (and take presses, if asked), `top` included.
    std::vector<platform::DisplayObject*> visibleBelow(platform::DisplayObject& top,
                                                       bool interactiveOnly) const;

private:
    platform::Point anywhere();
    platform::Point on(const platform::DisplayObject& object);
    std::string tapAt(platform::Point at, const platform::DisplayObject& root);
    // False when the press only closed an interstitial.
    bool press(platform::Point at);

    Dice& dice_;
    platform::HeadlessHost& host_;
    platform::LocalAds* ads_;
};

}  // namespace play
