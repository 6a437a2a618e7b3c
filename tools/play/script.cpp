#include "tools/play/script.h"

#include <map>
#include <sstream>

namespace play {

namespace {

struct Arity {
    std::size_t min;
    std::size_t max;
    const char* usage;
};

const std::map<std::string, Arity, std::less<>>& verbs() {
    static const std::map<std::string, Arity, std::less<>> table = {
        {"load", {1, 1, "load <package>"}},
        {"shell", {0, 0, "shell"}},
        {"press", {1, 1, "press <object>"}},
        {"click", {1, 1, "click <object>"}},
        {"drag", {2, 2, "drag <bar item> <target>"}},
        {"move", {1, 1, "move <object>"}},
        {"leave", {0, 0, "leave"}},
        {"advance", {1, 1, "advance <milliseconds>"}},
        {"expect", {2, 3, "expect label|flag|bar|text|visible ..."}},
        {"screenshot", {1, 1, "screenshot <file.png>"}},
    };
    return table;
}

std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

}  // namespace

std::variant<Script, ScriptError> parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> parts = words(line);
        if (parts.empty()) continue;
        Command command{lineNumber, parts.front(), {parts.begin() + 1, parts.end()}};
        const auto verb = verbs().find(command.verb);
        if (verb == verbs().end())
            return ScriptError{lineNumber, "unknown command '" + command.verb + "'"};
        const Arity& arity = verb->second;
        if (command.args.size() < arity.min || command.args.size() > arity.max)
            return ScriptError{lineNumber, std::string("usage: ") + arity.usage};
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace play
