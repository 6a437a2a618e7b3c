/*
 * Lays out a twelve-frame menu and moves through it by jumps made from listeners and a timer. The
 * constructor registers what the frames hold and the script for each; the scripts look children up
 * by name and attach listeners. On the level select a click builds a loader, starts its load,
 * stores it in `loaders_` and jumps to the level's frame, whose script puts the stored loader into
 * `m1`. Going home takes it out, unloads it, empties the slot and returns to the level select,
 * whose script fills all ten slots with loaders that have loaded nothing yet.
 */
#include "shell/menu_clip.h"

#include "platform/display/stage.h"
#include "shell/document.h"
#include "shell/logo_button.h"
#include "shell/looks.h"
#include "shell/store_link_button.h"
#include "shell/ticks.h"

namespace shell {

namespace {

constexpr int kTitleFrame = 1;
constexpr int kFirstViewFrame = levels::viewFrame(1);
// Frame 12 for ten levels. It is also the length passed to Clip, so adding a level lengthens the
// menu.
constexpr int kLastViewFrame = levels::viewFrame(levels::kCount);
constexpr platform::Rect kWholeStage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};

// Slots 1 to 3 show; the others wait below the stage, slot 10 to the left of slot 1, so a
// button only crosses the screen on its way into or out of a shown slot.
constexpr double kShownRowY = 230;
// A button of 150 centred here has its top edge at 525, below the stage's height of 480.
constexpr double kHiddenRowY = 600;
constexpr double kLevelButtonSize = 150;

// Slot 2 lies at (400, 230), slot 4 at (1000, 600), slot 9 at (2000, 600) and slot 10 at (0, 600).
// The hidden slots 4 to 9 use slot + 1, so they start one step further right.
platform::Point slotPlace(int slot) {
    if (slot <= 3) return {200.0 * slot, kShownRowY};
    if (slot == levels::kCount) return {0, kHiddenRowY};
    return {200.0 * (slot + 1), kHiddenRowY};
}

}  // namespace

// Members are initialised in the order the class declares them: `document_` must come before the
// two scopes, which reach the engine through it, and `tweens_` before `carousel_`, which is given
// it.
MenuClip::MenuClip(AdMobPushExample& document)
    : Clip("menu", kLastViewFrame),
      document_(document),
      timers_(document.services().engine.scheduler()),
      tweens_(document.services().engine.tweener()),
      carousel_(*this, tweens_) {
    addLabel(kLevelSelectFrame, "start");
    for (int k = 1; k <= levels::kCount; ++k) addLabel(levels::viewFrame(k), levels::viewLabel(k));
    placeTitle();
    placeLevelSelect();
    placeLevelView();
    setFrameScript(kTitleFrame, [this] { titleScript(); });
    setFrameScript(kLevelSelectFrame, [this] { levelSelectScript(); });
    for (int k = 1; k <= levels::kCount; ++k)
        setFrameScript(levels::viewFrame(k), [this, k] { levelViewScript(k); });
}

void MenuClip::placeTitle() {
    place(kTitleFrame, kLevelSelectFrame,
          [] { return looks::decor("menu_bg", kWholeStage, looks::kBackdropColor); });
    place(kTitleFrame, kTitleFrame, [] {
        return looks::picture("title_bg", kWholeStage, looks::kTitlePicture, looks::kBackdropColor);
    });
    // The level select's picture lies under the buttons both screens share.
    place(kLevelSelectFrame, kLevelSelectFrame, [] {
        return looks::picture("select_bg", kWholeStage, looks::kLevelSelectPicture,
                              looks::kBackdropColor);
    });
    place(kTitleFrame, kTitleFrame, [] {
        auto title =
            looks::text("title_txt", {40, 60, 720, 80}, "Escape Rooms", 56, looks::kTitleColor);
        title->setBold(true);
        return title;
    });
    place(kTitleFrame, kTitleFrame, [] {
        return looks::button("nextbtn", {400, 420}, 220, 76, "Next", looks::ButtonArt::Gold);
    });
    place(kTitleFrame, kLevelSelectFrame,
          [this] { return std::make_shared<StoreLinkButton>(document_); });
    place(kTitleFrame, kLevelSelectFrame, [] { return std::make_shared<LogoButton>(); });
}

void MenuClip::placeLevelSelect() {
    place(kLevelSelectFrame, kLevelSelectFrame, [] {
        auto title =
            looks::text("select_txt", {100, 60, 600, 56}, "Choose a level", 36, looks::kTitleColor);
        title->setBold(true);
        return title;
    });
    for (int k = 1; k <= levels::kCount; ++k) {
        // `k` is captured by value because the maker can run after the loop has ended.
        place(kLevelSelectFrame, kLevelSelectFrame, [k] {
            return looks::levelButton(levels::buttonName(k), k, slotPlace(k), kLevelButtonSize);
        });
    }
    place(kLevelSelectFrame, kLevelSelectFrame, [] {
        return looks::arrowButton("btn1", {70, kShownRowY}, true);
    });
    place(kLevelSelectFrame, kLevelSelectFrame, [] {
        return looks::arrowButton("btn2", {730, kShownRowY}, false);
    });
}

void MenuClip::placeLevelView() {
    place(kFirstViewFrame, kLastViewFrame,
          [] { return looks::decor("level_bg", kWholeStage, looks::kLevelBackdropColor); });
    // The home button lies above the level container, so it takes presses whatever the level
    // does with its own input.
    place(kFirstViewFrame, kLastViewFrame,
          [] { return std::make_shared<platform::Container>("m1"); });
    place(kFirstViewFrame, kLastViewFrame, [] {
        return looks::button("home", {50, 30}, 84, 44, "Home", looks::ButtonArt::Green);
    });
}

void MenuClip::titleScript() {
    document_.data().stageIns = self();
    stop();
    document_.preloadInterstitialAd();
    // The title script starts the tick, and no handler in this class jumps back to frame 1. A
    // second pass through this script would start another tick beside the first.
    timers_.every(kTickInterval, [this] { timerfun(); });
    if (platform::DisplayObject* next = childByName("nextbtn"))
        next->addListener(platform::EventType::Click, "nextbtnfn",
                          [this](const platform::Event&) { nextbtnfn(); });
}

void MenuClip::nextbtnfn() {
    // The listener goes before the delay starts, so a second click during those 10 ms cannot queue
    // another jump. Type and name must match those given to addListener.
    if (platform::DisplayObject* next = childByName("nextbtn"))
        next->removeListener(platform::EventType::Click, "nextbtnfn");
    timers_.after(kTitleDelay, [this] { gotoAndStop(kLevelSelectFrame); });
}

void MenuClip::levelSelectScript() {
    stop();
    // Whatever a slot still holds is unloaded first. The new loaders stay idle; a click puts
    // another one in the slot.
    for (int k = 1; k <= levels::kCount; ++k) replaceLoader(k, makeLoader(k));
    std::array<platform::DisplayPtr, levels::kCount> buttons;
    for (int k = 1; k <= levels::kCount; ++k) {
        platform::DisplayObject* button = childByName(levels::buttonName(k));
        if (!button) continue;
        button->addListener(platform::EventType::Click, std::string(levels::names(k).clickHandler),
                            [this, k](const platform::Event&) { loader(k); });
        // Slots count from 0, so level 1 goes to entry 0. A button that was not found leaves its
        // entry null.
        buttons[index(k)] = button->self();
    }
    carousel_.reset(buttons);
    for (const char* arrow : {"btn1", "btn2"})
        if (platform::DisplayObject* object = childByName(arrow)) carousel_.armArrow(*object);
}

// For level 3 this loads "Game3", fills entry 2 and jumps to frame 5. The slot must be filled
// before the jump, because the script of that frame reads it.
void MenuClip::loader(int k) {
    std::shared_ptr<LevelLoader> fresh = makeLoader(k);
    fresh->load(levels::packageName(k));
    replaceLoader(k, std::move(fresh));
    gotoAndStop(levels::viewFrame(k));
}

void MenuClip::levelViewScript(int k) {
    document_.mainpageadscallfun();
    if (platform::DisplayObject* home = childByName("home"))
        home->addListener(platform::EventType::Click, levels::homeHandler(k),
                          [this, k](const platform::Event&) { homefun(k); });
    // The loader is now shared between the slot and `m1`, so emptying the slot alone would not
    // take it off the display.
    if (platform::DisplayObject* m1 = childByName("m1"))
        m1->asContainer()->addChild(loaders_[index(k)]);
}

void MenuClip::homefun(int k) {
    // This copy keeps the loader alive while `m1` and the slot let go of it.
    const std::shared_ptr<LevelLoader> shown = loaders_[index(k)];
    if (platform::DisplayObject* m1 = childByName("m1"))
        m1->asContainer()->removeChild(shown.get());
    if (shown) shown->unload();
    // With the slot empty, the level select's script finds nothing to unload a second time.
    loaders_[index(k)].reset();
    gotoAndStop(kLevelSelectFrame);
}

// Gives the loader its name and services but does not call load(); loader() does that.
std::shared_ptr<LevelLoader> MenuClip::makeLoader(int k) const {
    const ShellServices& services = document_.services();
    return std::make_shared<LevelLoader>(std::string(levels::names(k).loaderField), services.levels,
                                         services.levelServices(), services.assetFolder);
}

void MenuClip::replaceLoader(int k, std::shared_ptr<LevelLoader> fresh) {
    // Unloading is explicit because dropping this pointer ends nothing while another owner, such
    // as `m1`, still holds the loader.
    if (const auto& old = loaders_[index(k)]) old->unload();
    loaders_[index(k)] = std::move(fresh);
}

}  // namespace shell
