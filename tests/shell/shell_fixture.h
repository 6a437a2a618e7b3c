#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fake_level.h"
#include "platform/ads/local_ads.h"
#include "platform/host/headless_host.h"
#include "platform/log/logger.h"
#include "shell/document.h"
#include "shell/menu_clip.h"
#include "shell/pause_overlay.h"
#include "shell/shell.h"
#include "shell/wait_clip.h"

namespace shell::testing {

inline const std::filesystem::path kAssetFolder = "assets";

// A timed call to the ad network: when it happened and what it was.
struct AdCall {
    platform::Millis at;
    std::string call;
    bool operator==(const AdCall&) const = default;
};

inline void PrintTo(const AdCall& call, std::ostream* out) {
    *out << call.at << " " << call.call;
}

// The whole shell on a headless host with the local ad stand-in and fake levels.
class ShellFixture : public ::testing::Test {
protected:
    void launch(platform::AdSupport support = platform::AdSupport::Supported) {
        launchWith(levels, support);
    }
    void launchWith(LevelFactory& factory,
                    platform::AdSupport support = platform::AdSupport::Supported,
                    const std::filesystem::path& assetFolder = kAssetFolder) {
        ads = std::make_unique<platform::LocalAds>(host.engine().scheduler(), support);
        shell = std::make_unique<Shell>(
            ShellServices{host.engine(), host.device(), host.sound(), *ads, factory, assetFolder});
    }

    AdMobPushExample& document() const { return shell->document(); }
    MenuClip& menu() const { return document().menu(); }
    PauseOverlay& overlay() const { return document().pauseMclip(); }
    platform::Scheduler& scheduler() { return host.engine().scheduler(); }
    platform::Millis now() { return host.engine().now(); }

    platform::DisplayObject* find(std::string_view path) const {
        return document().findByPath(path);
    }
    // Presses and releases at the centre of the object at `path` below the document.
    void click(std::string_view path) {
        platform::DisplayObject* object = find(path);
        ASSERT_NE(object, nullptr) << "nothing at " << path;
        host.tap(object->stageBounds().centre());
    }
    void advance(platform::Millis ms) { host.advance(ms); }
    void advanceTo(platform::Millis time) { host.engine().advanceTo(time); }

    void enterLevelSelect() {
        click("menu.nextbtn");
        advance(MenuClip::kTitleDelay);
    }
    // Clicks level button k, which must show in one of the first three slots.
    void openLevel(int k) { click("menu." + levels::buttonName(k)); }
    void goHome() { click("menu.home"); }

    LevelLoader* shownLoader() const {
        platform::DisplayObject* m1 = find("menu.m1");
        if (!m1 || m1->asContainer()->numChildren() == 0) return nullptr;
        return dynamic_cast<LevelLoader*>(m1->asContainer()->children().front().get());
    }
    FakeLevel* shownLevel() const {
        LevelLoader* loader = shownLoader();
        return loader ? dynamic_cast<FakeLevel*>(loader->level()) : nullptr;
    }

    // Runs the clock to `until` frame by frame and returns the ad calls made on the way.
    std::vector<AdCall> adCallsUntil(platform::Millis until) {
        std::vector<AdCall> calls;
        std::size_t seen = ads->callLog().size();
        while (now() < until) {
            const long long next = host.engine().frameCount() + 1;
            advanceTo(std::min(until, platform::frameTime(next)));
            for (; seen < ads->callLog().size(); ++seen)
                calls.push_back({now(), ads->callLog()[seen]});
        }
        return calls;
    }

    // Whether anyone still listens on the shared stage; the shell itself never does.
    bool stageHasListeners() {
        using platform::EventType;
        for (EventType type :
             {EventType::Press, EventType::Release, EventType::Click, EventType::PointerOver,
              EventType::PointerOut, EventType::PointerMove, EventType::PointerLeftStage,
              EventType::EnterFrame})
            if (host.stage().hasListeners(type)) return true;
        return false;
    }

    int linesLogged(std::string_view line) const {
        return static_cast<int>(std::count(logger.lines.begin(), logger.lines.end(), line));
    }

    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    FakeLevelFactory levels;
    std::unique_ptr<platform::LocalAds> ads;
    std::unique_ptr<Shell> shell;
};

}  // namespace shell::testing
