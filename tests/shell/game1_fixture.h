#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/kinds_catalog.h"
#include "platform/display/stage.h"
#include "runtime/level/scene_timeline.h"
#include "shell/package_level_factory.h"
#include "shell/settings.h"
#include "shell_fixture.h"
#include "tools/play/level_subject.h"
#include "tools/play/player.h"
#include "tools/play/script.h"

namespace shell::testing {

inline const std::filesystem::path kOysterFolder =
    std::filesystem::path(GAME_SOURCE_DIR) / "levels" / "oyster";

// The whole shell with the real level runtime and kinds, the Oyster level (Game1) behind level
// button 1, waiting at the level select.
class Game1Fixture : public ShellFixture {
protected:
    void SetUp() override {
        // The unsupported ad stand-in keeps no timers, so the shell's own count stays fixed.
        launchWith(packages, platform::AdSupport::Unsupported, kOysterFolder);
        enterLevelSelect();
        shellTimers = scheduler().pendingCount();
    }
    // The shell goes first: the levels it may still hold were built with these kinds.
    ~Game1Fixture() override { shell.reset(); }

    runtime::SceneTimeline* game() const {
        LevelLoader* loader = shownLoader();
        LevelHandle* level = loader ? loader->level() : nullptr;
        return level ? dynamic_cast<runtime::SceneTimeline*>(level->root().get()) : nullptr;
    }
    void nextFrame() { advance(platform::frameTime(1) + 1); }
    // Clicks level button 1 and lets the load complete: the level shows its title screen.
    void openGame1() {
        openLevel(1);
        nextFrame();
    }
    // Presses and releases on a named object of the level, as the headless player does.
    void pressNamed(std::string_view path) {
        platform::DisplayObject* object = play::findOnStage(host.stage(), path);
        ASSERT_NE(object, nullptr) << "nothing named " << path;
        const platform::Point at = object->stageBounds().centre();
        host.move(at);
        host.tap(at);
    }
    // Home is clicked; when the one pointer is held by a drag, the click comes on its own and
    // the held pointer is released afterwards.
    void pressHome() {
        if (!host.stage().isPointerDown()) return goHome();
        const platform::DisplayPtr home = find("menu.home")->self();
        home->dispatch(
            {platform::EventType::Click, home.get(), home.get(), home->stageBounds().centre()});
        host.release(host.stage().pointer());
    }
    // From the title screen into room 1, then into the basket view with oyster1 in it.
    void enterBasketView() {
        pressNamed("playbtn");
        advance(100);
        pressNamed("pMc1");
        ASSERT_EQ(game()->currentLabel(), "p10");
    }

    // The level's walkthrough from its start up to and including the first line that reads
    // `last`, played through the shell: its `load Game1` opens level button 1.
    void playWalkthroughThrough(std::string_view last) {
        play::Script script = walkthroughThrough(last);
        ASSERT_FALSE(script.commands.empty()) << "the walkthrough has no line " << last;
        playScript(script);
    }
    void playScript(const play::Script& script) {
        play::Player player(host, openingStarter(), nullptr);
        const std::vector<std::string> failures = player.run(script);
        ASSERT_TRUE(failures.empty()) << failures.front();
    }
    static play::Script walkthrough() {
        std::ifstream file(kOysterFolder / "walkthrough.play");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return std::get<play::Script>(play::parseScript(text));
    }

    // Every field of the shown level's state store as text.
    std::map<std::string, std::string> stateOfGame() const {
        std::map<std::string, std::string> state;
        const runtime::StateStore& store = game()->Var();
        for (const std::string& name : store.names()) state[name] = *store.describe(name);
        return state;
    }

    // The sounds played so far, stops of all sounds left out.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> played;
        for (const std::string& name : host.sound().played)
            if (name != "<stop all>") played.push_back(name);
        return played;
    }

    // Back at the level select with nothing of any level left running or alive.
    void expectNothingOfTheLevelLeft() {
        EXPECT_EQ(menu().currentLabel(), "start");
        EXPECT_EQ(play::findLevelOnStage(host.stage()), nullptr);
        EXPECT_EQ(scheduler().pendingCount(), shellTimers);
        EXPECT_EQ(host.engine().tweener().runningCount(), 0u);
        EXPECT_FALSE(stageHasListeners());
        EXPECT_EQ(host.stage().dragged(), nullptr);
    }

    runtime::KindRegistry kinds = app::gameKinds();
    PackageLevelFactory packages{kinds, std::string(settings::kStoreUrl)};
    std::size_t shellTimers = 0;

private:
    static play::Script walkthroughThrough(std::string_view last) {
        play::Script script = walkthrough();
        for (std::size_t i = 0; i < script.commands.size(); ++i) {
            if (lineText(script.commands[i]) != last) continue;
            script.commands.resize(i + 1);
            return script;
        }
        return {};
    }
    static std::string lineText(const play::Command& command) {
        std::string text = command.verb;
        for (const std::string& arg : command.args) text += " " + arg;
        return text;
    }
    play::Starter openingStarter() {
        return
            [this](
                const play::Command&) -> std::variant<std::unique_ptr<play::Subject>, std::string> {
                openGame1();
                return std::make_unique<play::LevelSubject>(
                    [this] { return game(); }, [this] { return menu().currentLabel(); });
            };
    }
};

}  // namespace shell::testing
