#pragma once

#include <memory>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/host/engine.h"
#include "platform/sound/sound.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"

namespace app {

// What the platform can do, shown until the shell exists: a playing clip, a tween, a text
// that changes every second, a glow on hover, a pressable button and the library sounds.
class DemoScene {
  public:
    DemoScene(platform::Engine& engine, platform::Sound& sound);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

  private:
    void addTitle();
    void addSpinner();
    void addBouncer();
    void addGlowCard();
    void addButton();
    void addSoundPads();
    void bounce(bool outwards);
    void addCaption(std::string_view text, double x, double y, double width);

    platform::Stage& stage_;
    platform::Sound& sound_;
    platform::TimerScope timers_;
    platform::TweenScope tweens_;
    std::shared_ptr<platform::Container> root_;
    std::shared_ptr<platform::DisplayObject> ball_;
    std::shared_ptr<platform::TextField> clock_;
    std::shared_ptr<platform::TextField> pressCount_;
    int seconds_ = 0;
    int presses_ = 0;
};

}  // namespace app
