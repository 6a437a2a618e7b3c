#pragma once

#include <array>
#include <memory>

#include "platform/display/clip.h"
#include "platform/display/event.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tweener.h"
#include "shell/carousel.h"
#include "shell/level_loader.h"
#include "shell/level_table.h"

namespace shell {

class AdMobPushExample;

// The menu: frame 1 the title, frame 2 ("start") the level select, frames 3 to 12
// ("s1" to "s10") the level views, each showing one loaded level in the container `m1` below
// its home button. The menu only ever jumps to a frame and stops there. It runs tick 2.
class MenuClip final : public platform::Clip {
public:
    static constexpr int kLevelSelectFrame = 2;
    static constexpr platform::Millis kTitleDelay = 10;

    explicit MenuClip(AdMobPushExample& document);

    // The loader held for level k (1 to 10); empty once its level has gone home.
    LevelLoader* loaderField(int k) const { return loaders_[index(k)].get(); }

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }

    void placeTitle();
    void placeLevelSelect();
    void placeLevelView();

    void titleScript();
    void nextbtnfn();
    void levelSelectScript();
    void loader(int k);
    void levelViewScript(int k);
    void homefun(int k);
    // Tick 2, once a second.
    void timerfun();

    std::shared_ptr<LevelLoader> makeLoader(int k) const;
    void replaceLoader(int k, std::shared_ptr<LevelLoader> fresh);

    AdMobPushExample& document_;
    std::array<std::shared_ptr<LevelLoader>, levels::kCount> loaders_;
    platform::TimerScope timers_;
    platform::TweenScope tweens_;
    Carousel carousel_;
};

}  // namespace shell
