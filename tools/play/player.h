#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host/headless_host.h"
#include "tools/play/script.h"

namespace play {

// What a script can ask of the thing it plays (a level or the whole app).
class Subject {
public:
    virtual ~Subject() = default;
    // The current label of the scene timeline.
    virtual std::string currentLabel() const = 0;
    // A field of the state store as text ("true", "false", "12"), if the store has it.
    virtual std::optional<std::string> stateValue(std::string_view name) const = 0;
    // The names of the items in the inventory bar, slot 1 first.
    virtual std::vector<std::string> barItems() const = 0;
};

// Starts what `load` or `shell` names on the host's stage; an error text when it cannot.
using Starter =
    std::function<std::variant<std::unique_ptr<Subject>, std::string>(const Command& command)>;
// Writes a picture of the stage; false (and a message) when it cannot.
using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;

// Runs a script against a headless host. Every failed expectation and every command that
// cannot be carried out becomes one line of the result; an empty result means success.
class Player {
public:
    Player(platform::HeadlessHost& host, Starter starter, Screenshotter screenshotter);

    std::vector<std::string> run(const Script& script);

private:
    void execute(const Command& command);
    // The stage point a press on the object at `path` lands on, if a player can reach it.
    std::optional<platform::Point> pointOf(const Command& command, const std::string& path);
    void pressAndRelease(const Command& command);
    void hold(const Command& command);
    void moveTo(const Command& command);
    void drag(const Command& command);
    void advance(const Command& command);
    void expect(const Command& command);
    void expectVisible(const Command& command, const std::string& name, const std::string& wanted);
    void start(const Command& command);
    void screenshot(const Command& command);
    platform::DisplayObject* resolve(const Command& command, const std::string& path);
    void fail(const Command& command, const std::string& message);

    platform::HeadlessHost& host_;
    Starter starter_;
    Screenshotter screenshotter_;
    std::unique_ptr<Subject> subject_;
    std::vector<std::string> failures_;
};

// Finds an object on the stage by instance name or dotted path (a.b.c): the first segment may
// be anywhere in the tree; among several matches the one that shows wins.
platform::DisplayObject* findOnStage(platform::Stage& stage, std::string_view path);

}  // namespace play
