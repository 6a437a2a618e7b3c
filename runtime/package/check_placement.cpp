#include <map>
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

// Every object built on a scene needs a name of its own there.
void checkNamesPerScene(const LevelPackage& package) {
    for (std::size_t s = 0; s < package.scenes.size(); ++s) {
        const Scene& scene = package.scenes[s];
        std::map<std::string, std::string> where;
        const auto claim = [&](const std::string& name, const std::string& path) {
            if (const auto [at, added] = where.emplace(name, path); !added) {
                failAt(path, inQuotes(name) + " is placed on frame " + std::to_string(scene.frame) +
                                 " twice (also " + at->second + ")");
            }
        };
        const std::string contentPath = joinPath(indexPath("scenes", s), "content");
        for (std::size_t c = 0; c < scene.content.size(); ++c) {
            claim(scene.content[c].name, joinPath(indexPath(contentPath, c), "name"));
        }
        for (std::size_t i = 0; i < package.instances.size(); ++i) {
            for (const std::string& label : package.instances[i].scenes) {
                if (label != scene.label) continue;
                claim(package.instances[i].element.name,
                      joinPath(indexPath("instances", i), "name"));
            }
        }
        for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
            if (!package.interfaceObjects[i].spans(scene.frame)) continue;
            claim(package.interfaceObjects[i].element.name,
                  joinPath(indexPath("interface", i), "name"));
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
