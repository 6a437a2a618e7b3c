/*
 * Supplies package tests with a small catalog of kinds and with the text of fixture files. Each
 * kind works in two steps over an instance's parameters: check lists what is wrong with them, and
 * references then names the flags and items they mention. The second step reads values without
 * testing their type, so it relies on check having found no problems. The validators hold no state
 * of their own, and the string helpers at the top do the shared work.
 */
#include "fixture_catalog.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "nlohmann_bridge.h"

namespace runtime::testing {

namespace {

using Problems = std::vector<KindProblem>;

// Builds a new JSON value on each call, so callers copy what they need out of it and must not keep
// a reference into the temporary.
nlohmann::json paramsOf(const Element& instance) {
    return toNlohmann(instance.params.root());
}

// Reads an optional string parameter; a present one of another type is a problem.
std::optional<std::string> stringParam(const Element& instance, const char* key,
                                       Problems& problems) {
    // An empty result can mean that the key is absent or that its type is wrong. Only the second
    // adds a problem, which lets optional parameters be left out.
    if (!paramsOf(instance).contains(key)) return std::nullopt;
    const nlohmann::json value = paramsOf(instance).at(key);
    if (!value.is_string()) {
        problems.push_back({key, "expected a string"});
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::string> requiredString(const Element& instance, const char* key,
                                          Problems& problems) {
    // Only absence is handled here; the type test is left to stringParam, so one bad parameter
    // gives one problem.
    if (!paramsOf(instance).contains(key)) {
        problems.push_back({key, "missing field"});
        return std::nullopt;
    }
    return stringParam(instance, key, problems);
}

void requireChild(const Element& instance, const std::optional<std::string>& name, const char* key,
                  Problems& problems) {
    // An empty name is passed over in silence: it was either an optional parameter left out or one
    // already reported by the helper that read it.
    if (name && !instance.find(*name)) problems.push_back({key, "no child \"" + *name + "\""});
}

void addRef(std::vector<KindReference>& refs, const Element& instance, const char* key) {
    // An absent key adds nothing, but a present value that is not a string makes get throw.
    if (paramsOf(instance).contains(key))
        refs.push_back({paramsOf(instance).at(key).get<std::string>(), key});
}

class ItemHolder : public KindValidator {
public:
    Problems check(const Element& instance) const override {
        Problems problems;
        requireChild(instance, requiredString(instance, "item", problems), "item", problems);
        return problems;
    }
    KindReferences references(const Element& instance) const override {
        KindReferences refs;
        addRef(refs.offered, instance, "item");
        return refs;
    }
};

class DropTarget : public KindValidator {
public:
    Problems check(const Element& instance) const override {
        Problems problems;
        // The flag name is not looked up among the children, unlike the reward, which must be one
        // of them.
        requiredString(instance, "done", problems);
        requireChild(instance, stringParam(instance, "reward", problems), "reward", problems);
        return problems;
    }
    KindReferences references(const Element& instance) const override {
        KindReferences refs;
        addRef(refs.flags, instance, "done");
        addRef(refs.offered, instance, "reward");
        return refs;
    }
};

// Wheels are the children b1..bN; their frames are their faces.
class WheelLock : public KindValidator {
public:
    Problems check(const Element& instance) const override {
        Problems problems;
        requiredString(instance, "solved", problems);
        // The results for gate and uses_up are dropped because only their type matters here;
        // neither has to name a child.
        stringParam(instance, "gate", problems);
        requireChild(instance, stringParam(instance, "reward", problems), "reward", problems);
        stringParam(instance, "uses_up", problems);
        checkAnswer(instance, problems);
        return problems;
    }
    KindReferences references(const Element& instance) const override {
        KindReferences refs;
        addRef(refs.flags, instance, "gate");
        addRef(refs.flags, instance, "solved");
        addRef(refs.offered, instance, "reward");
        addRef(refs.usedUp, instance, "uses_up");
        return refs;
    }

private:
    static void checkAnswer(const Element& instance, Problems& problems) {
        // A missing key yields null, which fails the array test below, so absent, mistyped and
        // empty answers all get the same message.
        const nlohmann::json answer = paramsOf(instance).value("answer", nlohmann::json());
        if (!answer.is_array() || answer.empty()) {
            problems.push_back({"answer", "expected a list of faces, one per wheel"});
            return;
        }
        for (std::size_t i = 0; i < answer.size(); ++i) {
            const std::string path = "answer[" + std::to_string(i) + "]";
            // Wheels count from 1 and the list from 0, so answer[0] belongs to b1. If b1 has 4
            // looks, an answer of 5 there is reported as "wheel b1 has faces 1 to 4", and the loop
            // goes on to the next wheel.
            const std::string wheel = "b" + std::to_string(i + 1);
            const Element* child = instance.find(wheel);
            if (!child) {
                problems.push_back({path, "the lock has no wheel " + wheel});
            } else if (!answer[i].is_number_integer() || answer[i].get<int>() < 1 ||
                       answer[i].get<std::size_t>() > child->looks.size()) {
                problems.push_back({path, "wheel " + wheel + " has faces 1 to " +
                                              std::to_string(child->looks.size())});
            }
        }
    }
};

class CollectionBoard : public KindValidator {
public:
    Problems check(const Element& instance) const override {
        Problems problems;
        requiredString(instance, "stem", problems);
        if (!paramsOf(instance).value("size", nlohmann::json()).is_number_integer()) {
            problems.push_back({"size", "expected a whole number"});
        }
        requireChild(instance, stringParam(instance, "reward", problems), "reward", problems);
        return problems;
    }
    KindReferences references(const Element& instance) const override {
        KindReferences refs;
        const std::string stem = paramsOf(instance).at("stem").get<std::string>();
        // A stem of "piece" and a size of 3 give piece1Hitted, piece2Hitted and piece3Hitted, all
        // traced back to the stem parameter. A size below 1 gives no flags.
        for (int k = 1; k <= paramsOf(instance).at("size").get<int>(); ++k) {
            refs.flags.push_back({stem + std::to_string(k) + "Hitted", "stem"});
        }
        addRef(refs.offered, instance, "reward");
        return refs;
    }
};

}  // namespace

FixtureCatalog::FixtureCatalog() {
    kinds_.emplace("ItemHolder", std::make_unique<ItemHolder>());
    kinds_.emplace("DropTarget", std::make_unique<DropTarget>());
    kinds_.emplace("WheelLock", std::make_unique<WheelLock>());
    kinds_.emplace("CollectionBoard", std::make_unique<CollectionBoard>());
}

// Returns null for an unknown kind. The catalog keeps ownership, so the pointer must not outlive
// it. The map's transparent comparison lets the string_view be looked up without building a
// string.
const KindValidator* FixtureCatalog::find(std::string_view kind) const {
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? nullptr : found->second.get();
}

std::string fixtureText(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/tests/runtime/package/fixtures/" + name +
                       ".json");
    std::stringstream text;
    // If the file cannot be opened nothing is copied, and the caller gets an empty string instead
    // of an error.
    text << file.rdbuf();
    return text.str();
}

}  // namespace runtime::testing
