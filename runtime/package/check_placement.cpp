#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

int endFrame(const LevelPackage& package) {
    int last = 0;
    for (const Scene& scene : package.scenes) last = std::max(last, scene.frame);
    return last;
}

void checkInstanceScenes(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    for (std::size_t i = 0; i < package.instances.size(); ++i) {
        const Instance& instance = package.instances[i];
        std::set<std::string> seen;
        for (std::size_t s = 0; s < instance.scenes.size(); ++s) {
            const std::string path = indexPath(joinPath(indexPath("instances", i), "scenes"), s);
            index.requireGameScene(instance.scenes[s], path);
            if (!seen.insert(instance.scenes[s]).second) {
                failAt(path, inQuotes(instance.scenes[s]) + " is listed twice");
            }
        }
    }
}

void checkSpans(const LevelPackage& package) {
    const int last = endFrame(package);
    for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
        if (package.interfaceObjects[i].lastFrame > last) {
            failAt(joinPath(indexPath("interface", i), "span"),
                   "the scene timeline ends at frame " + std::to_string(last));
        }
    }
}

// Where a name is given: a scene's content entry, an instance or an interface object. Its
// path is made only for a message.
struct NameField {
    enum class List { Content, Instances, Interface } list;
    std::size_t scene = 0;  // for content
    std::size_t index = 0;

    std::string path() const {
        switch (list) {
            case List::Content:
                return joinPath(indexPath(joinPath(indexPath("scenes", scene), "content"), index),
                                "name");
            case List::Instances:
                return joinPath(indexPath("instances", index), "name");
            case List::Interface:
                break;
        }
        return joinPath(indexPath("interface", index), "name");
    }
};

// The instances placed on each scene, in the order of the package.
std::vector<std::vector<std::size_t>> instancesPerScene(const LevelPackage& package) {
    std::map<std::string_view, std::size_t> sceneNamed;
    for (std::size_t s = 0; s < package.scenes.size(); ++s)
        sceneNamed.emplace(package.scenes[s].label, s);
    std::vector<std::vector<std::size_t>> placed(package.scenes.size());
    for (std::size_t i = 0; i < package.instances.size(); ++i) {
        for (const std::string& label : package.instances[i].scenes) {
            const auto scene = sceneNamed.find(label);
            if (scene != sceneNamed.end()) placed[scene->second].push_back(i);
        }
    }
    return placed;
}

// A name given on a scene, with where it is given and when it was claimed.
struct Claim {
    std::string_view name;
    NameField field;
    std::size_t order;
};

// The claim that gives a name already given on its scene, first in the order of claiming,
// and the claim it repeats; none when every name is given once.
std::optional<std::pair<Claim, Claim>> firstRepeat(std::vector<Claim>& claims) {
    // Sorted by name and, within a name, in the order of claiming.
    std::sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
        return keyBefore(a.name, b.name) || (sameKey(a.name, b.name) && a.order < b.order);
    });
    std::optional<std::pair<Claim, Claim>> first;
    for (std::size_t i = 1; i < claims.size(); ++i) {
        if (!sameKey(claims[i].name, claims[i - 1].name)) continue;
        std::size_t group = i - 1;
        while (group > 0 && sameKey(claims[group - 1].name, claims[i].name)) --group;
        if (!first || claims[i].order < first->first.order) first = {claims[i], claims[group]};
    }
    return first;
}

// Every object built on a scene needs a name of its own there.
void checkNamesPerScene(const LevelPackage& package) {
    using List = NameField::List;
    const std::vector<std::vector<std::size_t>> instances = instancesPerScene(package);
    std::vector<Claim> claims;
    for (std::size_t s = 0; s < package.scenes.size(); ++s) {
        const Scene& scene = package.scenes[s];
        claims.clear();
        const auto claim = [&claims](const std::string& name, const NameField& field) {
            claims.push_back({name, field, claims.size()});
        };
        for (std::size_t c = 0; c < scene.content.size(); ++c)
            claim(scene.content[c].name, {List::Content, s, c});
        for (const std::size_t i : instances[s])
            claim(package.instances[i].element.name, {List::Instances, 0, i});
        for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
            if (!package.interfaceObjects[i].spans(scene.frame)) continue;
            claim(package.interfaceObjects[i].element.name, {List::Interface, 0, i});
        }
        if (const auto repeat = firstRepeat(claims)) {
            const auto& [again, before] = *repeat;
            failAt(again.field.path(), inQuotes(again.name) + " is placed on frame " +
                                           std::to_string(scene.frame) + " twice (also " +
                                           before.field.path() + ")");
        }
    }
}

}  // namespace

void checkPlacement(const PackageIndex& index) {
    checkInstanceScenes(index);
    checkSpans(index.package());
    checkNamesPerScene(index.package());
}

}  // namespace runtime
