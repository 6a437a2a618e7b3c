/*
 * Checks the package's interface objects against the table of roles for its variant, in two
 * directions. First each object in the package must be known to the variant and have the text and
 * children its role asks for. Then each role the variant requires must be filled on the frames
 * where it is needed. The first problem found ends the check through `failAt`, whose path points
 * at the faulty entry.
 */
#include <string>
#include <vector>

#include "runtime/package/interface_table.h"
#include "runtime/package/json_node.h"
#include "runtime/package/package_checks.h"

namespace runtime {

namespace {

using Required = InterfaceRole;

// Tests only what the role demands, so further children or a text the role does not ask for pass
// unnoticed.
void checkShape(const InterfaceObject& object, const Required& required, const std::string& path) {
    const Element& element = object.element;
    if (required.text && !element.text) {
        failAt(path, inQuotes(required.name) + " is a text field (give it \"text\")");
    }
    for (const Child& child : required.children) {
        const Element* found = element.find(child.path);
        // The lines after rely on `failAt` not returning, since `found` is used without another
        // test.
        if (!found)
            failAt(joinPath(path, "children"),
                   inQuotes(required.name) + " needs a child " + inQuotes(child.path));
        if (child.text && !found->text) {
            failAt(joinPath(path, "children"), "the child " + inQuotes(child.path) + " of " +
                                                   inQuotes(required.name) + " is a text field");
        }
    }
}

// Each run of frames needs a single object that spans all of it, and pieces do not add up. For a
// run from 10 to 20, one object on 8 to 25 will do, but two on 10 to 15 and 16 to 20 fail. A role
// whose span gives no runs passes without an object.
void checkCovered(const LevelPackage& package, const Required& required,
                  const SceneFrames& frames) {
    bool present = false;
    for (const auto& [first, last] : runsOf(required.span, frames)) {
        bool covered = false;
        std::string firstPath;
        for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
            const InterfaceObject& object = package.interfaceObjects[i];
            if (object.element.name != required.name) continue;
            present = true;
            // Keeps the place of the first object of that name, so that a gap in coverage is
            // reported at an entry the package really has.
            if (firstPath.empty()) firstPath = joinPath(object.path, "span");
            covered = covered || (object.firstFrame <= first && object.lastFrame >= last);
        }
        // A missing object is told apart from one on the wrong frames, and is reported first
        // because `firstPath` is empty then.
        if (!present) failAt("interface", "missing interface object " + inQuotes(required.name));
        if (!covered) {
            failAt(firstPath, inQuotes(required.name) + " must be one object on frames " +
                                  std::to_string(first) + " to " + std::to_string(last));
        }
    }
}

// The touch ripple comes in two forms: frames 2 to N are its animation, frame 1 its rest
// before the first press and frame N where it stops; neither may leave a mark behind.
void checkRipple(const InterfaceObject& object) {
    const std::vector<platform::Look>& looks = object.element.looks;
    const std::size_t frames = looks.size();
    // The frame count is tested before the looks, because `front()` and `back()` need a list that
    // is not empty.
    if (!isRippleForm(frames)) {
        failAt(object.path, "the touch ripple has " + std::to_string(kShortRippleFrames) + " or " +
                                std::to_string(kLongRippleFrames) + " frames, not " +
                                std::to_string(frames));
    }
    if (looks.front().hasArea() || looks.back().hasArea()) {
        failAt(object.path, "the touch ripple shows nothing on its first and last frames");
    }
}

}  // namespace

void checkInterface(const PackageIndex& index) {
    const LevelPackage& package = index.package();
    const SceneFrames frames = sceneFramesOf(package.scenes);
    const std::vector<Required> objects = interfaceObjectsOf(package.traits());
    for (std::size_t i = 0; i < package.interfaceObjects.size(); ++i) {
        const InterfaceObject& object = package.interfaceObjects[i];
        const std::string& path = object.path;
        const Required* known = findInterfaceObject(objects, object.element.name);
        // A name can stand in the table and still be refused, when the variant's traits do not
        // call for that role.
        if (!known || !recognised(known->needs, package.traits())) {
            failAt(joinPath(path, "name"), inQuotes(object.element.name) +
                                               " is not an interface object of the " +
                                               std::string(package.traits().name) + " variant");
        }
        checkShape(object, *known, path);
        // Packages of a format below 2 may carry a ripple of another length or with marks on its
        // end frames.
        if (object.element.name == "effect_mc" && package.format >= 2) checkRipple(object);
    }
    // This pass starts from the roles and not from the objects, as an absent object could not be
    // noticed in the loop above.
    for (const Required& object : objects) {
        if (required(object.needs, package.traits(), frames)) checkCovered(package, object, frames);
    }
}

}  // namespace runtime
