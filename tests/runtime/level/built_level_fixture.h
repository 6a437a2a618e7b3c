#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/display/stage.h"
#include "platform/host/headless_host.h"
#include "runtime/level/level_builder.h"
#include "runtime/package/package_loader.h"
#include "tests/runtime/package/fixture_catalog.h"

namespace runtime::testing {

// A level built from one of the package fixtures, with stand-ins for the kinds: a holder
// offers its item on its first frame; every other kind is a clip of five frames that stops
// on each, so a rule's play or stop leaves it standing on the frame it was sent to, and a
// board with a `stem` hides its piece children until a drop shows them.
struct BuiltLevelFixture : ::testing::Test {
    using DisplayObject = platform::DisplayObject;
    platform::RecordingLogger logger;
    platform::HeadlessHost host{logger};
    KindRegistry kinds;
    std::shared_ptr<LevelPackage> package;
    std::shared_ptr<SceneTimeline> level;

    static std::shared_ptr<platform::Clip> stubHolder(const KindBuild& build) {
        auto holder = std::make_shared<platform::Clip>(build.element.name);
        for (const Element& child : build.element.children)
            holder->placeChild(build.buildChild(child));
        LevelOperations* ops = &build.level;
        const std::string item(build.element.params.root().find("item")->string());
        platform::Clip* raw = holder.get();
        holder->setFrameScript(1, [ops, raw, item] {
            raw->stop();
            if (DisplayObject* offered = raw->childByName(item)) ops->add_list_fun(*offered);
        });
        return holder;
    }

    static std::shared_ptr<platform::Clip> stubTarget(const KindBuild& build) {
        auto clip = std::make_shared<platform::Clip>(build.element.name, 5);
        if (!build.element.looks.empty()) clip->setLook(build.element.looks.front());
        clip->addLabel(3, "s1");
        for (const Element& child : build.element.children)
            clip->placeChild(build.buildChild(child));
        platform::Clip* raw = clip.get();
        for (int frame = 2; frame <= 5; ++frame)
            clip->setFrameScript(frame, [raw] { raw->stop(); });
        const runtime::JsonValue* stemParam = build.element.params.root().find("stem");
        const std::string stem(stemParam ? stemParam->string() : "");
        clip->setFrameScript(1, [raw, stem] {
            raw->stop();
            if (stem.empty()) return;
            for (const platform::DisplayPtr& child : raw->children())
                if (child->name().rfind(stem, 0) == 0) child->setVisible(false);
        });
        return clip;
    }

    // Loads tests/runtime/package/fixtures/<file>; `adjust` may change the package first.
    void load(const std::string& file, const std::function<void(LevelPackage&)>& adjust = {}) {
        if (level) {
            level->shutDown();
            host.stage().removeChild(level.get());
        }
        kinds.add("ItemHolder", nullptr, stubHolder);
        for (const char* plain : {"WheelLock", "DropTarget", "CollectionBoard"})
            kinds.add(plain, nullptr, stubTarget);
        FixtureCatalog catalog;
        LoadResult loaded =
            loadPackageText(fixtureText(file.substr(0, file.rfind('.'))), file, catalog);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message();
        package = std::make_shared<LevelPackage>(std::move(loaded.package()));
        if (adjust) adjust(*package);
        LevelContext context{host.engine().scheduler(),
                             host.engine().tweener(),
                             host.sound(),
                             host.device(),
                             logger,
                             "https://example.org/store"};
        level = buildLevel(package, kinds, context);
        host.stage().addChild(level);
        level->enterFirstFrame();
    }

    // From the title into the first room, with Main's stage handlers in place.
    void play() {
        host.advance(1);
        tapNamed("playbtn");
        host.advance(1);
        host.sound().played.clear();
    }

    DisplayObject* named(const std::string& path) const { return level->instance(path); }

    void tapNamed(const std::string& path) {
        DisplayObject* object = named(path);
        ASSERT_NE(object, nullptr) << path;
        host.tap(object->stageBounds().centre());
    }

    bool shown(const std::string& path) const {
        DisplayObject* object = named(path);
        return object && object->visible();
    }

    // Flies a fresh 40 x 40 item of that name into the bar and lets it settle.
    platform::DisplayPtr give(const std::string& name) {
        auto made = std::make_shared<platform::Clip>(name);
        made->look().shape = platform::Shape::Rectangle;
        made->look().box = {-20, -20, 40, 40};
        made->setPosition(400, 200);
        level->addChild(made);
        level->inv_fun(*made);
        host.advance(501);
        return made;
    }

    platform::Point centreOf(const DisplayObject& object) const {
        return object.stageBounds().centre();
    }

    // Presses the item in its slot, drags it to `to` and releases there.
    void dragTo(const DisplayObject& item, platform::Point to) {
        host.press(centreOf(item));
        host.move(to);
        host.release(to);
    }

    std::vector<std::string> barNames() const {
        std::vector<std::string> names;
        for (const platform::DisplayPtr& item : level->bar().items()) names.push_back(item->name());
        return names;
    }

    std::vector<std::string>& sounds() { return host.sound().played; }
};

}  // namespace runtime::testing
