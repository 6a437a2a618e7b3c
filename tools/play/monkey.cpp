#include "tools/play/monkey.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/stage.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/package/package_loader.h"
#include "shell/level_table.h"
#include "shell/menu_clip.h"
#include "shell/pause_overlay.h"
#include "shell/settings.h"
#include "tools/play/display_walk.h"
#include "tools/play/level_invariants.h"
#include "tools/play/level_subject.h"
#include "tools/play/monkey_input.h"
#include "tools/play/play_checks.h"
#include "tools/play/player.h"
#include "tools/play/starters.h"

namespace play {

using platform::DisplayObject;
using platform::DisplayPtr;

namespace {

// The shell alone has nothing slower than its carousel and its title delay.
constexpr platform::Millis kShellSettleTime = 3000;
// The title wires its play button a moment after it shows.
constexpr const char* kTitleWait = "100";
// Inputs after which a level that left the stage must be gone.
constexpr int kDepartureGrace = 2;

bool startsSomething(const Command& command) {
    return command.verb == "load" || command.verb == "shell";
}

bool pressesOn(const Command& command, std::string_view name) {
    return (command.verb == "press" || command.verb == "click") && command.args.front() == name;
}

// Where the walkthrough leaves the title by its play button: the commands before bring the
// level up, the ones from there on play it.
std::size_t playStart(const Script& script) {
    const auto& commands = script.commands;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (pressesOn(commands[i], "playbtn")) return i;
    return commands.size();
}

// The inputs of one play of the walkthrough: from the title to the end screen.
std::vector<Command> playOf(const Script& script) {
    const std::size_t start = playStart(script);
    std::vector<Command> play{Command{0, "advance", {kTitleWait}}};
    for (std::size_t i = start; i < script.commands.size(); ++i) {
        const Command& command = script.commands[i];
        if (i > start && pressesOn(command, "playAgain")) break;
        if (command.verb == "expect" || command.verb == "screenshot" || startsSomething(command))
            continue;
        play.push_back(command);
    }
    if (play.size() == 1) return {};
    return play;
}

// The level k of "s<k>", the menu's view of level k; 0 for any other label.
int levelOfView(const std::string& label) {
    for (int k = 1; k <= shell::levels::kCount; ++k)
        if (label == shell::levels::viewLabel(k)) return k;
    return 0;
}

int levelOfButton(const std::string& name) {
    for (int k = 1; k <= shell::levels::kCount; ++k)
        if (name == shell::levels::buttonName(k)) return k;
    return 0;
}

}  // namespace

std::string levelOfWalkthrough(const Script& script) {
    bool inShell = false;
    for (const Command& command : script.commands) {
        if (command.verb == "load") return command.args.front();
        if (command.verb == "shell") inShell = true;
        if (inShell && (command.verb == "press" || command.verb == "click"))
            if (const int k = levelOfButton(command.args.front()))
                return shell::levels::packageName(k);
    }
    return "";
}

namespace {

// One level's rules, read from its package.
struct LevelRules {
    LevelInvariants invariants;
    PlayScenes scenes;
    std::set<std::string> interfaceNames;

    LevelRules(const runtime::LevelPackage& package, const runtime::KindCatalog& kinds)
        : invariants(package, kinds), scenes(package) {
        for (const runtime::InterfaceObject& object : package.interfaceObjects)
            interfaceNames.insert(object.element.name);
    }
};

class Monkey {
public:
    Monkey(const MonkeyRun& run, Dice& dice, platform::HeadlessHost& host, Starters& starters,
           const runtime::KindRegistry& kinds, std::filesystem::path assetFolder,
           MonkeyResult& result)
        : run_(run),
          dice_(dice),
          host_(host),
          starters_(starters),
          kinds_(kinds),
          assetFolder_(std::move(assetFolder)),
          result_(result),
          input_(dice, host, starters.ads()),
          replayer_(host, refuseStarts, nullptr) {
        for (const Script& walkthrough : run.walkthroughs)
            plays_.emplace(levelOfWalkthrough(walkthrough), playOf(walkthrough));
        for (int k = 1; k <= shell::levels::kCount; ++k)
            if (run.wholeApp ? rulesFor(shell::levels::packageName(k)) != nullptr
                             : shell::levels::packageName(k) == run.level)
                playable_.insert(shell::levels::buttonName(k));
    }

    const LevelRules* rulesFor(const std::string& level) {
        const auto known = rules_.find(level);
        if (known != rules_.end()) return known->second.get();
        const std::string file = level + std::string(shell::settings::kPackageExtension);
        runtime::LoadResult loaded = runtime::loadPackageFile(assetFolder_ / file, kinds_);
        std::unique_ptr<LevelRules> rules;
        if (loaded.ok()) rules = std::make_unique<LevelRules>(loaded.package(), kinds_);
        return rules_.emplace(level, std::move(rules)).first->second.get();
    }

    // What a fresh level runs once it has settled on its title, to compare with every play
    // again; only where nothing but the level runs on the engine.
    void takeFreshCounts() {
        if (const LevelRules* rules = rulesFor(run_.level)) {
            host_.advance(rules->invariants.settleTime());
            fresh_ = runningCounts(host_.engine());
        }
    }

    void play() {
        observe(0, {"start"});
        for (int step = 1; step <= run_.steps; ++step)
            if (!checkAfter(step, [this] { return randomInput(); })) return;
        checkAfter(run_.steps, [this] { return input_.settle(settleTime()); });
    }

private:
    struct Watched {
        bool active = false;
        std::weak_ptr<DisplayObject> root;
        std::string name;
        const LevelRules* rules = nullptr;
        std::unique_ptr<PlayChecks> checks;
    };
    struct Departed {
        std::weak_ptr<DisplayObject> root;
        std::string name;
        int inputs = 0;
    };

    static std::variant<std::unique_ptr<Subject>, std::string> refuseStarts(const Command&) {
        return std::string("a replay starts nothing");
    }

    platform::Stage& stage() { return host_.stage(); }
    shell::Shell* app() const { return starters_.shell(); }

    // The watched level while it is still the one on the stage.
    runtime::SceneTimeline* watchedLevel() {
        runtime::SceneTimeline* level = findLevelOnStage(stage());
        return level && watched_.root.lock().get() == level ? level : nullptr;
    }

    std::string levelName() const {
        if (!app()) return run_.level;
        const int k = levelOfView(app()->document().menu().currentLabel());
        return k ? shell::levels::packageName(k) : "";
    }

    platform::Millis settleTime() const {
        return watched_.rules ? watched_.rules->invariants.settleTime() : kShellSettleTime;
    }

    // Runs one input and checks the app after it; false once the run cannot go on.
    bool checkAfter(int step, const std::function<Done()>& input) {
        if (runtime::SceneTimeline* level = watchedLevel(); level && watched_.checks)
            watched_.checks->before(*level);
        Done done;
        try {
            done = input();
        } catch (const std::exception& error) {
            report(step, "an input", std::string("exception: ") + error.what());
            return false;
        }
        observe(step, done);
        return true;
    }

    void observe(int step, const Done& done) {
        std::vector<std::string> broken = std::move(noted_);
        noted_.clear();
        checkDeparted(broken);
        runtime::SceneTimeline* level = findLevelOnStage(stage());
        if (level && watched_.root.lock().get() == level) {
            checkLevel(*level, done.settled, broken);
        } else {
            stopWatching();
            if (level) startWatching(*level, broken);
        }
        if (!level) checkMenu(broken);
        noteInterstitial();
        host_.sound().played.clear();
        for (const std::string& text : broken) report(step, done.action, text);
    }

    void startWatching(runtime::SceneTimeline& level, std::vector<std::string>& broken) {
        ++result_.figures.levelLoads;
        watched_.active = true;
        watched_.root = level.self();
        watched_.name = levelName();
        watched_.rules = rulesFor(watched_.name);
        if (!watched_.rules) return;
        watched_.checks = std::make_unique<PlayChecks>(watched_.rules->scenes, level);
        checkLevel(level, false, broken);
    }

    void stopWatching() {
        if (watched_.active) ++result_.figures.levelsLeft;
        if (!watched_.root.expired()) departed_.push_back({watched_.root, watched_.name, 0});
        watched_ = Watched{};
        replay_.clear();
    }

    void checkLevel(runtime::SceneTimeline& level, bool settled, std::vector<std::string>& broken) {
        if (!watched_.rules) return;
        const LevelInvariants& invariants = watched_.rules->invariants;
        result_.labelsSeen.insert(level.currentLabel());
        for (const std::string& item : invariants.items())
            if (invariants.isTaken(level, item)) result_.itemsTaken.insert(item);
        for (std::string& text : invariants.check(level, settled))
            broken.push_back(std::move(text));
        PlayChecks& checks = *watched_.checks;
        checks.after(level, host_.sound().played, broken);
        if (checks.ended()) ++result_.figures.levelEnds;
        if (checks.playedAgain()) {
            ++result_.figures.playsAgain;
            compareWithFresh(broken);
        }
    }

    // Play again must leave behind nothing that a fresh level does not run.
    void compareWithFresh(std::vector<std::string>& broken) {
        if (!fresh_) return;
        host_.advance(settleTime());
        const RunningCounts now = runningCounts(host_.engine());
        if (now != *fresh_)
            broken.push_back("after play again the settled title runs " + describe(now) +
                             "; a fresh level runs " + describe(*fresh_));
    }

    // Nothing of a level that went home lives on: not its objects, nor what holds them.
    void checkDeparted(std::vector<std::string>& broken) {
        std::erase_if(departed_, [&](Departed& gone) {
            if (gone.root.expired()) return true;
            if (++gone.inputs < kDepartureGrace) return false;
            broken.push_back("the level " + gone.name + " is still alive " +
                             std::to_string(gone.inputs) + " inputs after it left the stage");
            return true;
        });
    }

    // Without a level, the stage has the listeners it had the first time on this menu frame.
    void checkMenu(std::vector<std::string>& broken) {
        if (!app()) return;
        const std::string label = app()->document().menu().currentLabel();
        const std::size_t count = stage().listenerCount();
        const auto [first, added] = menuListeners_.emplace(label, count);
        if (!added && first->second != count)
            broken.push_back("the stage has " + std::to_string(count) +
                             " listeners on the menu's " + label + ", " +
                             std::to_string(first->second) + " the first time");
    }

    void noteInterstitial() {
        const bool shown = starters_.ads() && starters_.ads()->shownInterstitial();
        if (shown && !interstitialShown_) ++result_.figures.interstitials;
        interstitialShown_ = shown;
    }

    void report(int step, const std::string& action, const std::string& broken) {
        if (!reported_.insert(broken).second) return;
        result_.violations.push_back("seed " + std::to_string(run_.seed) + " step " +
                                     std::to_string(step) + " (" + action + "): " + broken);
    }

    Done randomInput() {
        if (starters_.ads() && starters_.ads()->shownInterstitial() && dice_.chance(0.5))
            return input_.tapAnywhere(stage());
        // A replay goes on only once the shell's pause overlay is gone.
        if (app() && app()->document().pauseMclip().isShown() &&
            (!replay_.empty() || dice_.chance(0.3)))
            if (DisplayObject* resume = app()->document().pauseMclip().childByName("back_btn"))
                return input_.tapOn(*resume, stage());
        runtime::SceneTimeline* level = watchedLevel();
        if (!level) return menuInput();
        if (!watched_.rules) return input_.tapAnywhere(stage());
        // A replay runs unbroken: the tap that closes a pause overlay moves the pointer, and a
        // walkthrough that scrolls the bar by hovering over its arrow would then stop short.
        if (!replay_.empty()) return replayNext();
        if (run_.wholeApp && dice_.chance(0.002)) return home();
        if (app() && dice_.chance(0.002)) return deactivate();
        if (!app() && dice_.chance(0.001)) return loadAgain();
        return levelInput(*level);
    }

    Done levelInput(runtime::SceneTimeline& level) {
        const std::string label = level.currentLabel();
        const PlayScenes& scenes = watched_.rules->scenes;
        // From the title once its fade-in has ended, as a person would start.
        if (label == scenes.title && level.inputOn() && plays_.contains(watched_.name) &&
            dice_.chance(0.3))
            return startReplay();
        if (label == scenes.end && dice_.chance(0.5))
            if (DisplayObject* again = level.instance("playAgain"))
                return input_.tapOn(*again, level);
        // Presses while the level fades or an item flies, which a person makes too; Home
        // then too, and the app sent away.
        if ((level.bar().flying() || !level.inputOn()) && dice_.chance(0.5)) {
            if (run_.wholeApp && dice_.chance(0.03)) return home();
            if (app() && dice_.chance(0.03)) return deactivate();
            Done done = dice_.chance(0.6) ? pressObject(level) : dragFrom(level);
            done.action = "in motion: " + done.action;
            return done;
        }
        const std::size_t roll = dice_.below(100);
        if (roll < 30) return pressObject(level);
        if (roll < 40) return input_.tapAnywhere(level);
        if (roll < 60) return dragFrom(level);
        if (roll < 70) return input_.moveAnywhere();
        if (roll < 74) return input_.leave();
        if (roll < 82) return input_.advanceAFrame();
        if (roll < 96) return input_.advance();
        return input_.settle(settleTime());
    }

    // The level's objects that show, of its scenes or of its interface.
    std::vector<DisplayObject*> visibleObjects(runtime::SceneTimeline& level, bool ofInterface,
                                               bool interactiveOnly) const {
        std::vector<DisplayObject*> found;
        for (const DisplayPtr& top : level.children()) {
            if (watched_.rules->interfaceNames.contains(top->name()) != ofInterface) continue;
            const std::vector<DisplayObject*> below = input_.visibleBelow(*top, interactiveOnly);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    // Most presses go to the scene rather than the interface, and half to objects that
    // take input, so the level gets somewhere.
    Done pressObject(runtime::SceneTimeline& level) {
        const std::vector<DisplayObject*> objects =
            visibleObjects(level, dice_.chance(0.3), dice_.chance(0.5));
        if (objects.empty()) return input_.tapAnywhere(level);
        return input_.tapOn(*objects[dice_.below(objects.size())], level);
    }

    // What can be dragged: the items in the bar and the walkthrough panel's thumb.
    std::vector<DisplayObject*> draggables(runtime::SceneTimeline& level) const {
        std::vector<DisplayObject*> found;
        const platform::Container* strip = liveStrip(level);
        for (const DisplayPtr& item : level.bar().items())
            if (item->parent() == strip && showsOnStage(*item)) found.push_back(item.get());
        for (DisplayObject* object : input_.visibleBelow(level, true))
            if (object->hasListener(platform::EventType::Press, "thumb_onMouseDown"))
                found.push_back(object);
        return found;
    }

    Done dragFrom(runtime::SceneTimeline& level) {
        const std::vector<DisplayObject*> from = draggables(level);
        const std::vector<DisplayObject*> targets = visibleObjects(level, dice_.chance(0.2), false);
        if (from.empty() || targets.empty()) return pressObject(level);
        return input_.drag(*from[dice_.below(from.size())], *targets[dice_.below(targets.size())],
                           level);
    }

    Done startReplay() {
        // A press left down by a drag that left the stage would swallow the first press.
        if (stage().isPointerDown()) host_.release(stage().pointer());
        const std::vector<Command>& play = plays_.at(watched_.name);
        const bool whole = dice_.chance(0.5);
        const std::size_t count = whole ? play.size() : 1 + dice_.below(play.size());
        replay_.assign(play.begin(), play.begin() + static_cast<std::ptrdiff_t>(count));
        wholeReplay_ = whole;
        return replayNext();
    }

    // One command of the walkthrough. The replay starts where the walkthrough does, on a
    // settled title of a fresh level or one played again, so a command that cannot be
    // carried out means the level is not what it was when it was fresh.
    Done replayNext() {
        const Command command = replay_.front();
        replay_.pop_front();
        std::string text = command.verb;
        for (const std::string& arg : command.args) text += " " + arg;
        const std::string action = "walkthrough line " + std::to_string(command.line) + ": " + text;
        if (const std::vector<std::string> failures = replayer_.run(Script{{command}});
            !failures.empty()) {
            replay_.clear();
            ++result_.figures.replaysBroken;
            noted_.push_back("the walkthrough of " + watched_.name +
                             " broke off: " + failures.front());
            return {action};
        }
        if (replay_.empty() && wholeReplay_) ++result_.figures.replaysFinished;
        return {action};
    }

    Done home() {
        DisplayObject* button = app()->document().menu().childByName("home");
        if (!button) return input_.advance();
        Done done = input_.tapOn(*button, stage());
        done.action = "home: " + done.action;
        return done;
    }

    // A level alone on the stage is reopened as `load` opens it, and once it has settled it
    // runs what it ran the first time: nothing of the one before it is left.
    Done loadAgain() {
        auto started = starters_.start(Command{0, "load", {run_.level}});
        if (const auto* error = std::get_if<std::string>(&started)) {
            noted_.push_back("the level could not be loaded again: " + *error);
        } else if (fresh_) {
            host_.advance(settleTime());
            const RunningCounts now = runningCounts(host_.engine());
            if (now != *fresh_)
                noted_.push_back("loaded again and settled, the level runs " + describe(now) +
                                 "; the first time " + describe(*fresh_));
        }
        return {"load " + run_.level + " again"};
    }

    Done deactivate() {
        ++result_.figures.deactivations;
        input_.sendAway();
        return {"sent away and back"};
    }

    // Without a level: the title, the level select and a level view without its level
    // (loading, or showing why it could not load).
    Done menuInput() {
        if (!app()) return input_.advance();
        shell::MenuClip& menu = app()->document().menu();
        const std::string label = menu.currentLabel();
        const std::size_t roll = dice_.below(100);
        if (label == "start" && roll < 45)
            if (DisplayObject* button = levelButton(menu)) return input_.tapOn(*button, stage());
        if (label == "start" && roll < 65)
            if (DisplayObject* arrow = menu.childByName(dice_.chance(0.5) ? "btn1" : "btn2"))
                return input_.tapOn(*arrow, stage());
        if (levelOfView(label) && roll < 40)
            if (DisplayObject* button = menu.childByName("home"))
                return input_.tapOn(*button, stage());
        if (menu.currentFrame() == 1 && roll < 60)
            if (DisplayObject* next = menu.childByName("nextbtn"))
                return input_.tapOn(*next, stage());
        const std::size_t other = dice_.below(100);
        if (other < 40) return input_.advance();
        if (other < 70) return input_.tapAnywhere(stage());
        if (other < 90) {
            const std::vector<DisplayObject*> objects = input_.visibleBelow(stage(), true);
            if (!objects.empty())
                return input_.tapOn(*objects[dice_.below(objects.size())], stage());
        }
        return input_.settle(kShellSettleTime);
    }

    // A level button in a shown slot: mostly one of a playable level.
    DisplayObject* levelButton(shell::MenuClip& menu) {
        std::vector<DisplayObject*> playable;
        std::vector<DisplayObject*> any;
        for (int k = 1; k <= shell::levels::kCount; ++k) {
            DisplayObject* button = menu.childByName(shell::levels::buttonName(k));
            if (!button || input_.visibleBelow(*button, true).empty()) continue;
            any.push_back(button);
            if (playable_.contains(button->name())) playable.push_back(button);
        }
        const bool anyLevel = run_.wholeApp && dice_.chance(0.2);
        const std::vector<DisplayObject*>& from = anyLevel || playable.empty() ? any : playable;
        if (from.empty() || (playable.empty() && !run_.wholeApp)) return nullptr;
        return from[dice_.below(from.size())];
    }

    const MonkeyRun& run_;
    Dice& dice_;
    platform::HeadlessHost& host_;
    Starters& starters_;
    const runtime::KindRegistry& kinds_;
    std::filesystem::path assetFolder_;
    MonkeyResult& result_;
    MonkeyInput input_;
    Player replayer_;
    std::map<std::string, std::unique_ptr<LevelRules>> rules_;
    std::map<std::string, std::vector<Command>> plays_;
    std::set<std::string> playable_;
    std::optional<RunningCounts> fresh_;
    Watched watched_;
    std::vector<Departed> departed_;
    std::map<std::string, std::size_t> menuListeners_;
    // What an input found wrong itself, reported with the checks after it.
    std::vector<std::string> noted_;
    std::deque<Command> replay_;
    bool wholeReplay_ = false;
    bool interstitialShown_ = false;
    std::set<std::string> reported_;
};

const Script* walkthroughOf(const MonkeyRun& run) {
    for (const Script& script : run.walkthroughs)
        if (levelOfWalkthrough(script) == run.level) return &script;
    return nullptr;
}

// The command that starts the run: the whole app, or the level as its walkthrough starts it.
Command startOf(const MonkeyRun& run, const Script* walkthrough) {
    if (run.wholeApp) return Command{0, "shell", {}};
    if (walkthrough && !walkthrough->commands.empty() &&
        startsSomething(walkthrough->commands.front()))
        return walkthrough->commands.front();
    return Command{0, "load", {run.level}};
}

// The walkthrough's commands after its start: up to the title, then `count` more.
Script openingOf(const Script& walkthrough, std::size_t count) {
    Script script;
    const std::size_t end = std::min(walkthrough.commands.size(), playStart(walkthrough) + count);
    for (std::size_t i = 0; i < end; ++i)
        if (!startsSomething(walkthrough.commands[i]))
            script.commands.push_back(walkthrough.commands[i]);
    return script;
}

}  // namespace

std::string summaryOf(const MonkeyRun& run, const MonkeyResult& result) {
    const MonkeyFigures& figures = result.figures;
    const auto count = [](auto n, const char* what) { return std::to_string(n) + " " + what; };
    std::string text = (run.wholeApp ? std::string("the whole app") : run.level) + " seed " +
                       std::to_string(run.seed);
    for (const std::string& part :
         {count(result.preludeCommands, "prelude commands"), count(run.steps, "steps"),
          count(result.labelsSeen.size(), "labels seen"),
          count(result.itemsTaken.size(), "items taken"), count(figures.levelLoads, "level loads"),
          count(figures.levelsLeft, "levels left"), count(figures.levelEnds, "level ends"),
          count(figures.playsAgain, "plays again"),
          count(figures.replaysFinished, "walkthroughs replayed whole"),
          count(figures.replaysBroken, "replays broken off"),
          count(figures.deactivations, "deactivations"),
          count(figures.interstitials, "interstitials"),
          count(result.violations.size(), "violations")})
        text += ", " + part;
    return text;
}

MonkeyResult runMonkey(const MonkeyRun& run, const runtime::KindRegistry& kinds,
                       const std::filesystem::path& assetFolder, platform::Logger& logger) {
    MonkeyResult result;
    Dice dice(run.seed);
    platform::HeadlessHost host(logger);
    Starters starters(host, kinds, assetFolder);
    Player player(host, starters.asStarter(), nullptr);
    const Script* walkthrough = run.wholeApp ? nullptr : walkthroughOf(run);
    const Command start = startOf(run, walkthrough);
    if (const std::vector<std::string> failures = player.run(Script{{start}}); !failures.empty()) {
        result.error = failures.front();
        return result;
    }
    Monkey monkey(run, dice, host, starters, kinds, assetFolder, result);
    if (start.verb == "load") monkey.takeFreshCounts();
    if (walkthrough) {
        const std::size_t rest = walkthrough->commands.size() - playStart(*walkthrough);
        result.preludeCommands = run.startAlongTheWalkthrough ? dice.below(rest + 1) : 0;
        const Script opening = openingOf(*walkthrough, result.preludeCommands);
        if (const std::vector<std::string> failures = player.run(opening); !failures.empty()) {
            result.error = "the prelude failed: " + failures.front();
            return result;
        }
    }
    if (!run.wholeApp && !findLevelOnStage(host.stage())) {
        result.error = run.level + ": no level on the stage";
        return result;
    }
    monkey.play();
    return result;
}

}  // namespace play
