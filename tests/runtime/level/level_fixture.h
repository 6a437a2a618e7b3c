/*
 * Builds a twenty-frame level in code and puts it on a headless stage, so that a test can drive it
 * with taps and simulated time. A test calls build() first, because the level and the shared
 * pointers to its parts are null until then. Calling build() again swaps in a new level on the
 * same host, so whatever the host has recorded or scheduled is not cleared by the fixture itself.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/display/text_field.h"
#include "platform/host/headless_host.h"
#include "runtime/level/scene_timeline.h"

namespace runtime::testing {

// A scene timeline on a headless stage with the interface instances the runtime's services
// reach by name: black_mc, walkBg.mute, pauseMc, time_txt and the bar invMc (mc, Lbtn, Rbtn).
struct LevelFixture : ::testing::Test {
    using DisplayPtr = platform::DisplayPtr;
    // The declaration order matters: host takes the logger and context takes references from both,
    // so they must be constructed in this order. Destruction runs backwards, which lets the level
    // go before the services it uses.
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    runtime::LevelContext context{
        host.engine().scheduler(),  host.engine().tweener(), host.sound(), host.device(), logger,
        "https://example.org/store"};
    std::shared_ptr<SceneTimeline> level;
    std::shared_ptr<platform::Clip> mute;
    std::shared_ptr<platform::TextField> clock;
    std::shared_ptr<platform::Container> scene;
    std::shared_ptr<platform::Container> strip;

    void build(Variant variant, LevelSettings settings = {}) {
        // On a second build the old level has to leave the stage before the pointer is
        // overwritten, or the stage would hold two levels.
        if (level) host.stage().removeChild(level.get());
        // These three values replace whatever the caller put in settings; other fields, such as
        // shadows, pass through.
        settings.variant = variant;
        settings.totalFrames = 20;
        settings.levelEndDelay = 1501;
        level = std::make_shared<SceneTimeline>(context, settings);
        level->Var().declare("Pause", runtime::FieldType::Boolean, false);
        level->addLabel(1, "start");
        level->addLabel(12, "init");
        level->addLabel(14, "p1");
        level->addLabel(20, "gover");
        level->setFrameScript(1, [this] { level->stop(); });
        auto black = std::make_shared<platform::DisplayObject>("black_mc");
        black->setAlpha(0);
        auto panel = std::make_shared<platform::Container>("walkBg");
        mute = std::make_shared<platform::Clip>("mute", 2);
        mute->setFrameScript(1, [this] { mute->stop(); });
        panel->addChild(mute);
        auto overlay = std::make_shared<platform::DisplayObject>("pauseMc");
        overlay->setVisible(false);
        clock = std::make_shared<platform::TextField>("time_txt");
        scene = std::make_shared<platform::Container>("scene");
        auto bar = std::make_shared<platform::Container>("invMc");
        strip = std::make_shared<platform::Container>("mc");
        strip->addChild(box("stripArt", {0, -30, 800, 60}));
        bar->setPosition(0, 0);
        bar->addChild(strip);
        auto left = box("Lbtn", {0, 0, 30, 60});
        left->setPosition(0, 400);
        auto right = box("Rbtn", {0, 0, 30, 60});
        right->setPosition(770, 400);
        bar->addChild(left);
        bar->addChild(right);
        // The bar sits at the origin, so these are stage coordinates: the strip art, 60 high from
        // -30, covers y 400 to 460, level with both arrow buttons.
        strip->setPosition(20, 430);
        for (DisplayPtr child :
             std::initializer_list<DisplayPtr>{scene, black, panel, overlay, clock, bar})
            level->addChild(child);
        host.stage().addChild(level);
        // The first frames run once the named children are attached, so a frame script can find
        // them.
        level->enterFirstFrame();
        mute->enterFirstFrame();
    }

    static std::shared_ptr<platform::Clip> box(const std::string& name, platform::Rect r) {
        auto clip = std::make_shared<platform::Clip>(name);
        clip->look().shape = platform::Shape::Rectangle;
        clip->look().box = r;
        return clip;
    }

    // An item clip of 40 x 40 around its registration point, placed in the scene.
    std::shared_ptr<platform::Clip> item(const std::string& name, double x = 400, double y = 200) {
        auto made = box(name, {-20, -20, 40, 40});
        made->setPosition(x, y);
        scene->addChild(made);
        return made;
    }

    double blackAlpha() const { return level->instance("black_mc")->alpha(); }
};

}  // namespace runtime::testing
