#include "tools/play/monkey.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/display/stage.h"
#include "platform/host/headless_host.h"
#include "runtime/level/scene_steps.h"
#include "runtime/package/package_loader.h"
#include "shell/settings.h"
#include "tools/play/level_subject.h"
#include "tools/play/player.h"
#include "tools/play/starters.h"

namespace play {

using platform::DisplayObject;
using platform::DisplayPtr;
using platform::Point;
using platform::Rect;

namespace {

constexpr const char* kTakenSuffix = "Taken";
// Long enough for the slowest chain one input starts: the exit's reveal, the level-end
// delay and the end screen's set-up.
constexpr platform::Millis kSettleTime = 3000;
constexpr platform::Millis kLongestTimeStep = 2000;
constexpr platform::Millis kFrame = 1000 / platform::kFramesPerSecond;

bool showsOnStage(const DisplayObject& object) {
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

// The object's place for a message: its names from below the level down to it.
std::string pathOf(const DisplayObject& object, const DisplayObject& level) {
    std::string path;
    for (const DisplayObject* node = &object; node && node != &level; node = node->parent())
        path = node->name() + (path.empty() ? "" : "." + path);
    return path;
}

template <typename Visit>
void forEachBelow(DisplayObject& node, const Visit& visit) {
    const platform::Container* container = node.asContainer();
    if (!container) return;
    for (const DisplayPtr& child : container->children()) {
        visit(*child);
        forEachBelow(*child, visit);
    }
}

// The bar's strip as the level shows it now. The bar's own pointer to it is only renewed
// at the next set-up, so after a level end it names a strip that is gone.
platform::Container* liveStrip(const runtime::SceneTimeline& level) {
    DisplayObject* strip = level.instance("invMc.mc");
    return strip ? strip->asContainer() : nullptr;
}

std::string format(double value) {
    return runtime::formatNumber(value);
}

std::string describe(Point p) {
    return "(" + format(std::round(p.x)) + "," + format(std::round(p.y)) + ")";
}

}  // namespace

LevelInvariants::LevelInvariants(const runtime::LevelPackage& package) {
    const std::string suffix = kTakenSuffix;
    for (const runtime::VarField& field : package.var) {
        const std::string& name = field.name;
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            const std::string item = name.substr(0, name.size() - suffix.size());
            items_.insert(item);
            takenFlagged_.insert(item);
        }
    }
    for (const runtime::DropRule& rule : package.dropRules) {
        const runtime::DropItems& taken = rule.items;
        switch (taken.form) {
            case runtime::DropItems::Form::Single:
                hitFlags_.emplace(taken.item, rule.flag);
                break;
            case runtime::DropItems::Form::Group:
                for (int k = 1; k <= taken.size; ++k)
                    hitFlags_.emplace(taken.stem + std::to_string(k),
                                      taken.stem + std::to_string(k) + "Hitted");
                break;
            case runtime::DropItems::Form::Counted:
                for (const std::string& member : taken.members)
                    hitFlags_.emplace(
                        member, taken.stem + std::to_string(taken.memberNumber(member)) + "Hitted");
                break;
        }
    }
    // A lock that uses an item up takes it out of the bar as it sets its solved flag.
    for (const runtime::Instance& instance : package.instances) {
        const nlohmann::json& params = instance.element.params;
        const auto usesUp = params.find("uses_up");
        const auto solved = params.find("solved");
        if (usesUp != params.end() && usesUp->is_string() && solved != params.end() &&
            solved->is_string())
            hitFlags_.emplace(usesUp->get<std::string>(), solved->get<std::string>());
    }
    for (const runtime::CloseRule& rule : package.closeRules) {
        const auto note = [&](const std::vector<runtime::Step>& steps, bool whenHolds) {
            for (const runtime::Step& step : steps) {
                if (step.op == runtime::Step::Op::RemoveInvItem)
                    closeRemovals_.emplace(step.item,
                                           CloseRemoval{rule.label, rule.when, whenHolds});
                // A composite item has no taken flag, but it can still be in two places.
                if (step.op == runtime::Step::Op::InvFun) items_.insert(step.clip);
            }
        };
        note(rule.then, true);
        note(rule.otherwise, false);
    }
}

// Used up: a drop rule has set the item's hit flag, or a close rule took it out when its
// close-up closed (the rule's condition holds and the close-up no longer shows).
bool LevelInvariants::usedUp(runtime::SceneTimeline& level, const std::string& item) const {
    const auto [firstHit, endHit] = hitFlags_.equal_range(item);
    for (auto it = firstHit; it != endHit; ++it)
        if (level.Var().flag(it->second)) return true;
    const auto [firstClose, endClose] = closeRemovals_.equal_range(item);
    for (auto it = firstClose; it != endClose; ++it) {
        const CloseRemoval& removal = it->second;
        if (level.currentLabel() == removal.label) continue;
        if (runtime::conditionsHold(level, removal.when) == removal.whenHolds) return true;
    }
    return false;
}

std::vector<std::string> LevelInvariants::check(runtime::SceneTimeline& level, bool settled) const {
    std::vector<std::string> broken;
    checkNoItemTwice(level, broken);
    // While an item flies, the bar has moved its slots on but not yet listed the item, and
    // items taken meanwhile wait in their holders for their turn.
    const bool flying = level.bar().flying();
    if (!flying) checkSlots(level, settled, broken);
    if (!flying && !level.gameEnd) checkTakenItemsInBar(level, broken);
    if (settled && !level.gameEnd && !level.inputOn())
        broken.push_back("input is off after the level settled (label " + level.currentLabel() +
                         ")");
    return broken;
}

// An item is in the bar's strip, in the bar container (flying or dragged), or offered by a
// holder (it takes the pick-up press); other objects of its name are pictures of it.
void LevelInvariants::checkNoItemTwice(runtime::SceneTimeline& level,
                                       std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    const platform::Container* strip = liveStrip(level);
    const platform::Container* container = bar.barContainer();
    std::map<std::string, std::vector<std::string>> places;
    forEachBelow(level, [&](DisplayObject& object) {
        if (!items_.contains(object.name())) return;
        const platform::Container* parent = object.parent();
        if (strip && parent == strip)
            places[object.name()].push_back("the bar strip");
        else if (container && parent == container)
            places[object.name()].push_back("the bar container");
        else if (object.hasListener(platform::EventType::Press, "taken_fun"))
            places[object.name()].push_back("holder " + pathOf(object, level));
    });
    for (const auto& [item, where] : places) {
        if (where.size() < 2) continue;
        std::string list;
        for (const std::string& place : where) list += (list.empty() ? "" : ", ") + place;
        broken.push_back("item '" + item + "' is in " + std::to_string(where.size()) +
                         " places: " + list);
    }
}

// Listed item i of n (oldest first, from 1) belongs at x = pitch * (n + 1 - i) of the strip.
void LevelInvariants::checkSlots(runtime::SceneTimeline& level, bool settled,
                                 std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    const platform::Container* strip = liveStrip(level);
    const platform::Container* container = bar.barContainer();
    const auto& listed = bar.items();
    const DisplayPtr held = level.draged ? level.tempMc.lock() : nullptr;
    const double pitch = bar.geometry().pitch;
    const std::size_t n = listed.size();
    for (std::size_t i = 0; i < n; ++i) {
        const DisplayObject& item = *listed[i];
        const std::string name = "'" + item.name() + "'";
        const double slot = pitch * static_cast<double>(n - i);
        if (item.field("vx") != slot)
            broken.push_back("item " + name + " is listed " + std::to_string(i + 1) + " of " +
                             std::to_string(n) + " but its slot is x " + format(item.field("vx")) +
                             ", not " + format(slot));
        const bool isHeld = held.get() == &item;
        const platform::Container* home = isHeld ? container : strip;
        if (item.parent() != home) {
            broken.push_back("item " + name + " is listed but not in " +
                             (isHeld ? "the bar container while dragged" : "the bar strip"));
            continue;
        }
        if (settled && !isHeld &&
            (std::abs(item.x() - item.field("vx")) > 1e-6 ||
             std::abs(item.y() - item.field("vy")) > 1e-6))
            broken.push_back("item " + name + " settled at " + describe({item.x(), item.y()}) +
                             ", its slot is " + describe({item.field("vx"), item.field("vy")}));
    }
    for (const platform::Container* part : {strip, container}) {
        if (!part) continue;
        for (const DisplayPtr& child : part->children())
            if (items_.contains(child->name()) && !bar.isListed(*child))
                broken.push_back("item '" + child->name() + "' is in " +
                                 (part == strip ? "the bar strip" : "the bar container") +
                                 " but not listed in invArr");
    }
}

void LevelInvariants::checkTakenItemsInBar(runtime::SceneTimeline& level,
                                           std::vector<std::string>& broken) const {
    auto& bar = level.bar();
    for (const std::string& item : takenFlagged_) {
        if (!level.Var().flag(item + kTakenSuffix) || usedUp(level, item)) continue;
        bool listed = false;
        for (const DisplayPtr& entry : bar.items()) listed = listed || entry->name() == item;
        if (!listed)
            broken.push_back("item '" + item + "' is taken and not used up but not in the bar");
    }
}

namespace {

// The seeded source of every choice; mt19937_64's sequence is fixed by the standard, and
// the reductions below are our own, so a seed means the same run on every library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : engine_() % n; }
    bool chance(double p) { return unit() < p; }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    std::mt19937_64 engine_;
};

class Monkey {
public:
    Monkey(const MonkeyRun& run, Dice& dice, platform::HeadlessHost& host,
           runtime::SceneTimeline& level, const LevelInvariants& invariants,
           std::set<std::string> interfaceNames, MonkeyResult& result)
        : run_(run),
          dice_(dice),
          host_(host),
          level_(level),
          invariants_(invariants),
          interfaceNames_(std::move(interfaceNames)),
          result_(result) {}

    void play() {
        for (int step = 1; step <= run_.steps; ++step)
            if (!checkAfter(step, [this] { return randomInput(); })) return;
        checkAfter(run_.steps, [this] { return settle(); });
    }

private:
    struct Done {
        std::string action;
        bool settled = false;
    };

    Done randomInput() {
        const std::size_t roll = dice_.below(100);
        if (roll < 30) return pressObject();
        if (roll < 40) return tapAnywhere();
        if (roll < 60) return dragItem();
        if (roll < 70) return moveAnywhere();
        if (roll < 74) return leave();
        if (roll < 96) return advance();
        return settle();
    }

    // Runs one input and checks the level after it; false once the run cannot go on.
    bool checkAfter(int step, const std::function<Done()>& input) {
        Done done;
        try {
            done = input();
        } catch (const std::exception& error) {
            report(step, "an input", std::string("exception: ") + error.what());
            return false;
        }
        const std::string& action = done.action;
        const bool settled = done.settled;
        result_.labelsSeen.insert(level_.currentLabel());
        for (const std::string& item : invariants_.items())
            if (level_.Var().flag(item + kTakenSuffix)) result_.itemsTaken.insert(item);
        for (const std::string& broken : invariants_.check(level_, settled))
            report(step, action, broken);
        return true;
    }

    void report(int step, const std::string& action, const std::string& broken) {
        if (!reported_.insert(broken).second) return;
        result_.violations.push_back("seed " + std::to_string(run_.seed) + " step " +
                                     std::to_string(step) + " (" + action + "): " + broken);
    }

    // The level's objects that show on the stage, of its scenes or of its interface.
    std::vector<DisplayObject*> visibleObjects(bool ofInterface, bool interactiveOnly) const {
        const Rect stage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
        std::vector<DisplayObject*> found;
        for (const DisplayPtr& top : level_.children()) {
            if (interfaceNames_.contains(top->name()) != ofInterface) continue;
            const auto consider = [&](DisplayObject& object) {
                if (!showsOnStage(object) || !object.stageBounds().overlaps(stage)) return;
                if (interactiveOnly && !object.hasListeners(platform::EventType::Press) &&
                    !object.hasListeners(platform::EventType::Click))
                    return;
                found.push_back(&object);
            };
            consider(*top);
            forEachBelow(*top, consider);
        }
        return found;
    }

    Point anywhere() {
        return {dice_.between(0, platform::Stage::kWidth),
                dice_.between(0, platform::Stage::kHeight)};
    }

    // The object's centre or a random point of its box, on the stage either way.
    Point on(const DisplayObject& object) {
        const Rect box = object.stageBounds();
        const bool centre = dice_.chance(0.5);
        const double x = centre ? box.centre().x : dice_.between(box.x, box.right());
        const double y = centre ? box.centre().y : dice_.between(box.y, box.bottom());
        return {std::clamp(x, 0.0, platform::Stage::kWidth - 1),
                std::clamp(y, 0.0, platform::Stage::kHeight - 1)};
    }

    std::string tapAt(Point at) {
        DisplayObject* target = host_.stage().targetAt(at);
        const std::string on = target ? pathOf(*target, level_) : "";
        host_.move(at);
        host_.press(at);
        host_.release(at);
        return "press " + describe(at) + (on.empty() ? "" : " on '" + on + "'");
    }

    // Most presses go to the scene rather than the interface, and half to objects that
    // take input, so the level gets somewhere.
    Done pressObject() {
        const std::vector<DisplayObject*> objects =
            visibleObjects(dice_.chance(0.3), dice_.chance(0.5));
        if (objects.empty()) return tapAnywhere();
        return {tapAt(on(*objects[dice_.below(objects.size())]))};
    }

    Done tapAnywhere() { return {tapAt(anywhere())}; }

    Done moveAnywhere() {
        const Point at = anywhere();
        host_.move(at);
        return {"move " + describe(at)};
    }

    Done leave() {
        host_.leave();
        return {"leave"};
    }

    Done advance() {
        const auto ms = static_cast<platform::Millis>(dice_.below(kLongestTimeStep + 1));
        host_.advance(ms);
        return {"advance " + std::to_string(ms)};
    }

    Done settle() {
        host_.advance(kSettleTime);
        return {"settle " + std::to_string(kSettleTime), true};
    }

    // A bar item pressed and moved toward a random object in a few steps, with a frame
    // now and then between them; it is released there, or the pointer leaves the stage.
    Done dragItem() {
        std::vector<DisplayObject*> inBar;
        for (const DisplayPtr& item : level_.bar().items())
            if (item->parent() == liveStrip(level_) && showsOnStage(*item))
                inBar.push_back(item.get());
        const std::vector<DisplayObject*> targets = visibleObjects(dice_.chance(0.2), false);
        if (inBar.empty() || targets.empty()) return pressObject();
        DisplayObject& item = *inBar[dice_.below(inBar.size())];
        const DisplayObject& target = *targets[dice_.below(targets.size())];
        const std::string what = "drag '" + item.name() + "' to '" + pathOf(target, level_) + "'";
        const Point from = on(item);
        const Point to = on(target);
        host_.move(from);
        host_.press(from);
        const int moves = 1 + static_cast<int>(dice_.below(12));
        Point at = from;
        for (int k = 1; k <= moves; ++k) {
            const double f = static_cast<double>(k) / moves;
            at = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            host_.move(at);
            if (dice_.chance(0.2)) host_.advance(kFrame * (1 + dice_.below(2)));
        }
        if (dice_.chance(0.1)) {
            host_.leave();
            return {what + ", left the stage"};
        }
        host_.release(at);
        return {what + ", released at " + describe(at)};
    }

    const MonkeyRun& run_;
    Dice& dice_;
    platform::HeadlessHost& host_;
    runtime::SceneTimeline& level_;
    const LevelInvariants& invariants_;
    std::set<std::string> interfaceNames_;
    MonkeyResult& result_;
    std::set<std::string> reported_;
};

}  // namespace

namespace {

// The commands that bring the level to where the random input starts: its load, then the
// first `count` commands of the prelude.
Script opening(const MonkeyRun& run, std::size_t count) {
    Script script;
    script.commands.push_back(Command{0, "load", {run.level}});
    if (!run.prelude) return script;
    const std::vector<Command>& prelude = run.prelude->commands;
    for (std::size_t i = 0; i < count && i < prelude.size(); ++i)
        if (prelude[i].verb != "load" && prelude[i].verb != "shell")
            script.commands.push_back(prelude[i]);
    return script;
}

std::set<std::string> interfaceNames(const runtime::LevelPackage& package) {
    std::set<std::string> names;
    for (const runtime::InterfaceObject& object : package.interfaceObjects)
        names.insert(object.element.name);
    return names;
}

}  // namespace

MonkeyResult runMonkey(const MonkeyRun& run, const runtime::KindRegistry& kinds,
                       const std::filesystem::path& assetFolder, platform::Logger& logger) {
    MonkeyResult result;
    const std::filesystem::path path =
        assetFolder / (run.level + std::string(shell::settings::kPackageExtension));
    runtime::LoadResult loaded = runtime::loadPackageFile(path, kinds);
    if (!loaded.ok()) {
        result.error = loaded.error().message();
        return result;
    }
    const LevelInvariants invariants(loaded.package());
    Dice dice(run.seed);
    platform::HeadlessHost host(logger);
    Starters starters(host, kinds, assetFolder);
    result.preludeCommands = run.prelude ? dice.below(run.prelude->commands.size() + 1) : 0;
    const Script start = opening(run, result.preludeCommands);
    Player player(host, starters.asStarter(), nullptr);
    if (const std::vector<std::string> failures = player.run(start); !failures.empty()) {
        result.error = "the prelude failed: " + failures.front();
        return result;
    }
    runtime::SceneTimeline* level = findLevelOnStage(host.stage());
    if (!level) {
        result.error = run.level + ": no level on the stage";
        return result;
    }
    Monkey(run, dice, host, *level, invariants, interfaceNames(loaded.package()), result).play();
    return result;
}

}  // namespace play
