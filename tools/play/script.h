#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace play {

// One line of a play script, already split into its command word and arguments.
struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
};

// Parses a script: one command a line, '#' starts a comment, blank lines are skipped. Every
// verb's argument count is checked here so a typo is found before anything runs.
std::variant<Script, ScriptError> parseScript(std::string_view text);

}  // namespace play
