#include <string>
#include <vector>

#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

// Which frames an interface object must be present on.
enum class Span {
    Title,
    Instructions,
    End,
    TitleAndEnd,
    Play,      // one object from the set-up scene to the last game scene
    Game,      // one object from the first to the last game scene
    Timeline,  // one object on every frame
    CloseUps,  // on every item close-up
};

enum class Needs { All, RoomArrows, RoomTabs, CloseButton };

struct Child {
    const char* path;
    bool text;
};

struct Required {
    std::string name;
    Span span;
    Needs needs;
    bool text;
    std::vector<Child> children;
};

std::vector<Required> requiredObjects(const VariantTraits& traits) {
    std::vector<Required> objects{
        {"playbtn", Span::Title, Needs::All, false, {}},
        {"moregames", Span::TitleAndEnd, Needs::All, false, {}},
        {"nextbtn", Span::Instructions, Needs::All, false, {}},
        {"playAgain", Span::End, Needs::All, false, {}},
        {"score_txt", Span::End, Needs::All, true, {}},
        {"invMc", Span::Play, Needs::All, false, {{"mc", false}, {"Lbtn", false}, {"Rbtn", false}}},
        {"time_txt", Span::Game, Needs::All, true, {}},
        {"black_mc", Span::Timeline, Needs::All, false, {}},
        {"pauseMc", Span::Play, Needs::All, false, {{"btn", false}}},
        {"walkthrough", Span::Play, Needs::All, false, {}},
        {"walkBg",
         Span::Play,
         Needs::All,
         false,
         {{"mute", false}, {"pauseBtn", false}, {"closeBtn", false}, {"textBtn", false}}},
        {"walk",
         Span::Game,
         Needs::All,
         false,
         {{"content", true},
          {"window", false},
          {"track", false},
          {"thumb", false},
          {"closeBtn", false}}},
        {"effect_mc", Span::Game, Needs::All, false, {}},
        {"back_btn", Span::Play, Needs::All, false, {}},
        {"left_btn", Span::Play, Needs::RoomArrows, false, {}},
        {"right_btn", Span::Play, Needs::RoomArrows, false, {}},
        {"hand", Span::Play, Needs::RoomTabs, false, {}},
        {std::string(traits.closeButton), Span::CloseUps, Needs::CloseButton, false, {}},
    };
    for (int k = 1; k <= 5; ++k) {
        objects.push_back({"bgs" + std::to_string(k),
                           Span::Play,
                           Needs::RoomTabs,
                           false,
                           {{"mc", false}, {"tmc", false}, {"tmc.txt", true}}});
    }
    return objects;
}

struct Frames {
    int title = 1;
    int instructions = 0;
    int setup = 0;
    int end = 0;
    int firstGame = 0;
    int lastGame = 0;
    std::vector<int> closeUps;
};

Frames framesOf(const LevelPackage& package) {
    Frames frames;
    frames.firstGame = 1 << 30;
    for (const Scene& scene : package.scenes) {
        if (scene.role == SceneRole::Instructions) frames.instructions = scene.frame;
        if (scene.role == SceneRole::Setup) frames.setup = scene.frame;
        if (scene.role == SceneRole::End) frames.end = scene.frame;
        if (scene.role == SceneRole::CloseUp) frames.closeUps.push_back(scene.frame);
        if (isGameRole(scene.role)) {
            frames.firstGame = std::min(frames.firstGame, scene.frame);
            frames.lastGame = std::max(frames.lastGame, scene.frame);
        }
    }
    return frames;
}

// Whether the variant has the object at all.
bool recognised(Needs needs, const LevelPackage& package) {
    switch (needs) {
        case Needs::All:
        case Needs::CloseButton:
            return true;
        case Needs::RoomArrows:
            return package.traits().roomArrows;
        case Needs::RoomTabs:
            return package.traits().tabLock != TabLock::None;
    }
    return false;
}

// Whether this level must place it: a close button only where there are close-ups.
bool required(Needs needs, const LevelPackage& package, const Frames& frames) {
    if (needs == Needs::CloseButton) return !frames.closeUps.empty();
    return recognised(needs, package);
}

// The frames a required object must cover, as runs [first, last] each held by one object.
std::vector<std::pair<int, int>> runsOf(Span span, const Frames& frames) {
    switch (span) {
        case Span::Title:
            return {{frames.title, frames.title}};
        case Span::Instructions:
            return {{frames.instructions, frames.instructions}};
        case Span::End:
            return {{frames.end, frames.end}};
        case Span::TitleAndEnd:
            return {{frames.title, frames.title}, {frames.end, frames.end}};
        case Span::Play:
            return {{frames.setup, frames.lastGame}};
        case Span::Game:
            return {{frames.firstGame, frames.lastGame}};
        case Span::Timeline:
            return {{1, frames.end}};
        case Span::CloseUps: {
            std::vector<std::pair<int, int>> runs;
            for (int frame : frames.closeUps) runs.emplace_back(frame, frame);
            return runs;
        }
    }
    return {};
}

const Required* findRequired(const std::vector<Required>& objects, const std::string& name) {
    for (const Required& object : objects) {
        if (object.name == name) return &object;
    }
    return nullptr;
}

void checkShape(const InterfaceObject& object, const Required& required, const std::string& path) {
    const Element& element = object.element;
    if (required.text && !element.text) {
        failAt(path, inQuotes(required.name) + " is a text field (give it \"text\")");
    }
    for (const Child& child : required.children) {
        const Element* found = element.find(child.path);
        if (!found)
            failAt(joinPath(path, "children"),
                   inQuotes(required.name) + " needs a child " + inQuotes(child.path));
        if (child.text && !found->text) {
            failAt(joinPath(path, "children"), "the child " + inQuotes(child.path) + " of " +
                                                   inQuotes(required.name) + " is a text field");
        }
    }
}

void checkCovered(const LevelPackage& package, const Required& required, const Frames& frames) {
    bool present = false;
    for (const auto& [first, last] : runsOf(required.span, frames)) {
        bool covered = false;
        std::string firstPath;
        for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
            const InterfaceObject& object = package.interfaceObjects[i];
            if (object.element.name != required.name) continue;
            present = true;
            if (firstPath.empty()) firstPath = joinPath(indexPath("interface", i), "span");
            covered = covered || (object.firstFrame <= first && object.lastFrame >= last);
        }
        if (!present) failAt("interface", "missing interface object " + inQuotes(required.name));
        if (!covered) {
            failAt(firstPath, inQuotes(required.name) + " must be one object on frames " +
                                  std::to_string(first) + " to " + std::to_string(last));
        }
    }
}

}  // namespace

void checkInterface(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    const Frames frames = framesOf(package);
    const std::vector<Required> objects = requiredObjects(package.traits());
    for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
        const InterfaceObject& object = package.interfaceObjects[i];
        const std::string path = indexPath("interface", i);
        const Required* known = findRequired(objects, object.element.name);
        if (!known || !recognised(known->needs, package)) {
            failAt(joinPath(path, "name"), inQuotes(object.element.name) +
                                               " is not an interface object of the " +
                                               std::string(package.traits().name) + " variant");
        }
        checkShape(object, *known, path);
    }
    for (const Required& object : objects) {
        if (required(object.needs, package, frames)) checkCovered(package, object, frames);
    }
}

}  // namespace runtime
