#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/look.h"
#include "platform/display/text_field.h"
#include "runtime/package/json_document.h"

namespace runtime {

// The look of a text field.
struct TextLook {
    platform::Rect box{0, 0, 100, 20};
    std::string text;
    double size = 16;
    platform::Color color = platform::Color::rgb(0x000000);
    platform::TextAlign align = platform::TextAlign::Left;
    bool wrap = false;
    bool bold = false;

    bool operator==(const TextLook&) const = default;
};

// A visible thing: scene content, an interface object, a kind instance or a child of one.
// It has placeholder art (one look per frame, frame 1 first) or a text field, or neither
// (a bare holder). A child that is itself a puzzle clip names its kind and parameters.
struct Element {
    std::string name;
    double x = 0;
    double y = 0;
    double rotation = 0;
    std::vector<platform::Look> looks;
    std::optional<TextLook> text;
    std::vector<Element> children;
    std::string kind;
    JsonTree params;

    bool isKind() const { return !kind.empty(); }
    // The descendant at a dotted path such as "a1.hitmc", or null.
    const Element* find(std::string_view path) const;

    bool operator==(const Element&) const = default;
};

// A puzzle clip placed directly on the scene timeline, built afresh on each of its scenes.
struct Instance {
    std::vector<std::string> scenes;
    Element element;

    bool operator==(const Instance&) const = default;
};

// One of the runtime's interface objects (bar, buttons, panels, tabs, ...) on a span of
// frames: a jump inside the span keeps the same object.
struct InterfaceObject {
    int firstFrame = 0;
    int lastFrame = 0;
    Element element;
    std::string path;  // where the package writes it, for messages

    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }

    bool operator==(const InterfaceObject&) const = default;
};

// A clue text shown in a scene; `forClip` names the puzzle clip whose answer it gives.
struct Clue {
    std::string scene;
    std::string forClip;
    Element element;

    bool operator==(const Clue&) const = default;
};

}  // namespace runtime
