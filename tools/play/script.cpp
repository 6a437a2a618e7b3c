/*
 * Turns script text into a flat list of commands, or into the first error with its line number.
 * Each line is split into words and checked against one table of verbs and argument counts before
 * it is stored. Repeats are unrolled on the way, so no stored command is a repeat.
 */
#include "tools/play/script.h"

#include <charconv>
#include <map>
#include <sstream>

namespace play {

namespace {

// Limits a repeat's arguments, the count itself included.
constexpr std::size_t kMostWords = 64;
// Enough for any hand-written script; a larger expansion is a typo in a count.
constexpr std::size_t kMostCommands = 100'000;
constexpr int kMostRepeats = 10'000;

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
        {"hold", {1, 1, "hold <object>"}},
        {"move", {1, 1, "move <object>"}},
        {"release", {0, 0, "release"}},
        {"leave", {0, 0, "leave"}},
        {"advance", {1, 1, "advance <milliseconds>"}},
        {"expect", {2, 3, "expect label|flag|bar|text|visible ..."}},
        {"repeat", {2, kMostWords, "repeat <count> <command>"}},
        {"screenshot", {1, 1, "screenshot <file.png>"}},
    };
    return table;
}

// Splits on whitespace with no quoting, so an argument cannot contain a space.
std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The number must fill the whole word, so `3x` and `+3` are refused, and a value too large for int
// is an error instead of wrapping.
std::optional<int> repeatCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0 ||
        count > kMostRepeats)
        return std::nullopt;
    return count;
}

// Appends the command that `words` spell (a repeat as that many copies of its command) to
// `script`; an error text when the words make no command.
std::optional<std::string> appendCommand(int line, const std::vector<std::string>& words,
                                         Script& script) {
    // `words` must not be empty: parseScript skips blank lines, and a repeat has at least one word
    // after its count.
    Command command{line, words.front(), {words.begin() + 1, words.end()}};
    const auto verb = verbs().find(command.verb);
    if (verb == verbs().end()) return "unknown command '" + command.verb + "'";
    const Arity& arity = verb->second;
    if (command.args.size() < arity.min || command.args.size() > arity.max)
        return std::string("usage: ") + arity.usage;
    if (command.verb != "repeat") {
        // Tested for every copy, so nested repeats cannot grow the list past the limit either.
        if (script.commands.size() >= kMostCommands) return "the script is too long";
        script.commands.push_back(std::move(command));
        return std::nullopt;
    }
    const std::optional<int> count = repeatCount(command.args.front());
    if (!count)
        return "repeat: the count must be a whole number from 0 to " + std::to_string(kMostRepeats);
    // `repeat 2 repeat 3 click door` loses two words here and two more in the inner call, which
    // leaves six clicks with the same line number. A count of 0 adds nothing.
    const std::vector<std::string> repeated(command.args.begin() + 1, command.args.end());
    for (int i = 0; i < *count; ++i)
        if (auto error = appendCommand(line, repeated, script)) return error;
    return std::nullopt;
}

}  // namespace

std::variant<Script, ScriptError> parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Cuts at the first '#', even inside a word. The line is already counted, so errors keep
        // the numbering of the text.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> parts = words(line);
        if (parts.empty()) continue;
        if (auto error = appendCommand(lineNumber, parts, script))
            return ScriptError{lineNumber, std::move(*error)};
    }
    return script;
}

}  // namespace play
