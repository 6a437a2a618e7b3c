/*
 * Checks and applies lists of wheel faces. Reading ties entry i of the list to child b<i + 1> and
 * rejects a face that child does not have; turning walks the same numbering over the built
 * children.
 */
#include "kinds/wheel_faces.h"

#include <algorithm>

#include "kinds/params.h"
#include "platform/display/clip.h"

namespace kinds {

namespace {

constexpr std::size_t kMostWheels = 24;

// A wheel with no looks still counts as having one face, so face 1 is accepted for it.
int faceCount(const runtime::Element& wheel) {
    return std::max<int>(1, static_cast<int>(wheel.looks.size()));
}

}  // namespace

std::string wheelName(std::size_t index) {
    return numbered("b", static_cast<int>(index) + 1);
}

std::vector<int> readWheelFaces(const runtime::JsonNode& field, const runtime::Element& instance) {
    const std::vector<runtime::JsonNode> entries = field.elements();
    // The message spells out the limit, so it must change along with kMostWheels.
    if (entries.empty() || entries.size() > kMostWheels)
        field.fail("expected the faces of 1 to 24 wheels");
    std::vector<int> faces;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const runtime::Element& wheel = requireChild(instance, wheelName(i), entries[i]);
        if (wheel.isKind() || wheel.text) entries[i].fail(wheelName(i) + " must be a plain clip");
        const int face = entries[i].integer();
        // With entries [2, 5] and a b2 of four looks, the second entry fails because 5 is outside
        // 1 to 4.
        if (face < 1 || face > faceCount(wheel)) {
            entries[i].fail("wheel " + wheelName(i) + " has faces 1 to " +
                            std::to_string(faceCount(wheel)));
        }
        faces.push_back(face);
    }
    return faces;
}

void turnWheelsTo(const platform::Container& owner, const std::vector<int>& faces) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        platform::DisplayObject* child = owner.childByName(wheelName(i));
        // A child that is absent or not a clip is skipped, and the remaining wheels still turn.
        if (platform::Clip* wheel = child ? child->asClip() : nullptr) wheel->gotoAndStop(faces[i]);
    }
}

}  // namespace kinds
