/*
 * Turns a written-out interface list into a reference to the standard template plus the changes it
 * needs. interfaceOverrides pairs objects with template entries by name and hands each pair to
 * difference, which calls itself for nested objects and childrenDifference for child lists; that
 * one calls difference back for children of the same name. An empty patch means equal, while
 * nullopt means that a patch cannot express the change; it passes up to interfaceOverrides, which
 * then writes the object whole.
 */
#include "tools/convert_package/interface_overrides.h"

#include <map>
#include <vector>

#include "runtime/package/interface_table.h"
#include "runtime/package/standard_interface.h"

namespace convert {

namespace {

std::optional<Json> difference(const Json& base, const Json& target);

// The `k`-th entry named `name` (counting from 0), or null.
const Json* childNamed(const Json& children, const std::string& name, int k = 0) {
    // `k` drops only on a name match, because && skips the decrement otherwise: with k = 1 the
    // first match is passed over and the second returned.
    for (const Json& child : children)
        if (child.value("name", "") == name && k-- == 0) return &child;
    return nullptr;
}

// Children merge by name, the base's in their order and new ones after them; a target
// whose children stand otherwise (or lack one of the base's) cannot be an override.
std::optional<Json> childrenDifference(const Json& base, const Json& target) {
    std::vector<std::string> expected;
    for (const Json& child : base) expected.push_back(child.value("name", ""));
    std::size_t next = 0;
    Json patch = Json::array();
    for (const Json& child : target) {
        const std::string name = child.value("name", "");
        const Json* from = childNamed(base, name);
        if (!from) {
            // New children may come only after the base's last one: for base [a, b], target [a, b,
            // c] adds c, but [a, c, b] reaches c with b outstanding and gives up.
            if (next < expected.size()) return std::nullopt;
            patch.push_back(child);
            continue;
        }
        if (next >= expected.size() || expected[next] != name) return std::nullopt;
        ++next;
        const auto changes = difference(*from, child);
        if (!changes) return std::nullopt;
        if (changes->empty()) continue;
        Json entry = Json{{"name", name}};
        for (const auto& [key, value] : changes->items()) entry[key] = value;
        patch.push_back(entry);
    }
    if (next != expected.size()) return std::nullopt;
    return patch;
}

// The override that makes `target` of `base` (runtime::mergeOverride's inverse).
std::optional<Json> difference(const Json& base, const Json& target) {
    // With base {x: 1, y: 2} and target {x: 1, z: 3} the patch is {z: 3, y: null}: equal values
    // are left out and null marks a key to remove.
    Json patch = Json::object();
    for (const auto& [key, value] : target.items()) {
        if (key == "name") continue;
        if (!base.contains(key)) {
            patch[key] = value;
        } else if (key == "children") {
            const auto children = childrenDifference(base[key], value);
            if (!children) return std::nullopt;
            if (!children->empty()) patch[key] = *children;
        } else if (value.is_object() && base[key].is_object()) {
            const auto changes = difference(base[key], value);
            if (!changes) return std::nullopt;
            if (!changes->empty()) patch[key] = *changes;
        } else if (!sameJson(base[key], value)) {
            // Arrays other than `children` end here too and are replaced whole.
            patch[key] = value;
        }
    }
    for (const auto& [key, value] : base.items())
        if (key != "name" && !target.contains(key)) patch[key] = nullptr;
    return patch;
}

}  // namespace

bool isRippleForm(const Json& ripple) {
    const std::size_t frames =
        ripple.contains("frames") && ripple["frames"].is_array() ? ripple["frames"].size() : 1;
    return runtime::isRippleForm(frames);
}

std::optional<Json> interfaceOverrides(const Json& objects, std::string& error) {
    const Json standard = Json::parse(runtime::standardInterfaceText());
    std::map<std::string, int> seen;
    std::map<std::string, Json> changesOf;
    Json overrides = Json::array();
    for (const Json& written : objects) {
        Json object = written;
        object.erase("span");
        const std::string name = object.value("name", "");
        if (name == "effect_mc" && !convert::isRippleForm(object)) continue;  // the template's form
        // Spans past the template's last entry of the name are that entry's too.
        const Json* base = nullptr;
        // Starts at the number of earlier uses of the name and steps down to an entry that exists:
        // if the template has two, the third use tries k = 2, finds none and takes k = 1.
        for (int k = seen[name]++; !base && k >= 0; --k) base = childNamed(standard, name, k);
        if (!base) {
            error = "\"" + name + "\" is not an object of the standard interface";
            return std::nullopt;
        }
        auto changes = difference(*base, object);
        if (!changes) {
            // Children the template's order cannot reach: the level writes its own object.
            changes = Json{{"replace", true}};
            for (const auto& [key, value] : object.items())
                if (key != "name") (*changes)[key] = value;
        }
        if (const auto before = changesOf.find(name); before != changesOf.end()) {
            if (sameJson(before->second, *changes)) continue;
            error = "the interface object \"" + name + "\" differs between its spans otherwise";
            return std::nullopt;
        }
        // Stored even when empty, so a later span of the same name that does have changes fails
        // rather than altering this one too.
        changesOf.emplace(name, *changes);
        if (changes->empty()) continue;
        Json entry = Json{{"name", name}};
        for (const auto& [key, value] : changes->items()) entry[key] = value;
        overrides.push_back(entry);
    }
    Json result = Json{{"template", "standard"}};
    if (!overrides.empty()) result["overrides"] = overrides;
    return result;
}

}  // namespace convert
