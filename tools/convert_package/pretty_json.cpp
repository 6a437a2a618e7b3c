#include "tools/convert_package/pretty_json.h"

#include <algorithm>

namespace convert {

namespace {

std::string compact(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (const auto& [key, member] : value.items()) {
            if (text.size() > 1) text += ", ";
            text += nlohmann::ordered_json(key).dump() + ": " + compact(member);
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& element : value) {
            if (text.size() > 1) text += ", ";
            text += compact(element);
        }
        return text + "]";
    }
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
}

void print(const nlohmann::ordered_json& value, int indent, int column, int width,
           std::string& out);

// A member as it is written: its key (in an object) and its value.
std::string memberText(const nlohmann::ordered_json& container, const std::string& key,
                       const nlohmann::ordered_json& member) {
    const std::string name =
        container.is_object() ? nlohmann::ordered_json(key).dump() + ": " : std::string();
    return name + compact(member);
}

// A string this long reads best on a line of its own (the pieces of a long text).
constexpr std::size_t kLongString = 40;

// An object, a list holding objects or a long string takes a line of its own.
bool standsAlone(const nlohmann::ordered_json& member) {
    if (member.is_object()) return !member.empty();
    if (member.is_string()) return member.get_ref<const std::string&>().size() > kLongString;
    if (!member.is_array()) return false;
    return std::any_of(member.begin(), member.end(),
                       [](const nlohmann::ordered_json& e) { return e.is_object(); });
}

// Short members share lines, as many as fit; a member too long for a line of its own is
// broken up the same way, one level deeper.
void printBroken(const nlohmann::ordered_json& value, int indent, int width, std::string& out) {
    const int inner = indent + 2;
    const std::string pad(static_cast<std::size_t>(inner), ' ');
    out += value.is_object() ? "{\n" : "[\n";
    std::string line;
    const auto flush = [&]() {
        if (line.empty()) return;
        out += pad + line;
        line.clear();
    };
    std::size_t left = value.size();
    for (const auto& [key, member] : value.items()) {
        const bool last = --left == 0;
        const std::string text = memberText(value, key, member) + (last ? "" : ",");
        const int room = width - inner - static_cast<int>(line.size()) - (line.empty() ? 0 : 1);
        if (!standsAlone(member) && static_cast<int>(text.size()) <= room) {
            line += (line.empty() ? "" : " ") + text;
            continue;
        }
        if (!line.empty()) {
            flush();
            out += "\n";
        }
        if (inner + static_cast<int>(text.size()) <= width) {
            line = text;
            if (standsAlone(member)) {
                flush();
                if (!last) out += "\n";
            }
            continue;
        }
        out += pad;
        int start = inner;
        if (value.is_object()) {
            const std::string name = nlohmann::ordered_json(key).dump() + ": ";
            out += name;
            start += static_cast<int>(name.size());
        }
        print(member, inner, start, width, out);
        if (!last) out += ",";
        if (!last) out += "\n";
    }
    if (!line.empty()) flush();
    out +=
        "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

void print(const nlohmann::ordered_json& value, int indent, int column, int width,
           std::string& out) {
    const std::string oneLine = compact(value);
    const bool container = value.is_object() || value.is_array();
    if (!container || value.empty() || column + static_cast<int>(oneLine.size()) <= width) {
        out += oneLine;
        return;
    }
    printBroken(value, indent, width, out);
}

}  // namespace

std::string prettyJson(const nlohmann::ordered_json& value, int width) {
    std::string out;
    print(value, 0, 0, width, out);
    return out + "\n";
}

}  // namespace convert
