#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/display/clip.h"
#include "runtime/kinds/level_operations.h"
#include "runtime/package/json_node.h"
#include "runtime/package/kind_catalog.h"

namespace kinds {

// What a puzzle clip does on its end frame, every time it shows it: on the visit that
// played the reveal and on every later visit that jumps straight to "end".
struct EndAction {
    enum class Form {
        Offer,       // "add_list_fun": offer the reward child for pick-up
        SetFlag,     // "set": a Boolean of Var to true
        Nothing,     // "nothing"
        IntoBar,     // "inv_fun": fly the item child into the bar and mark it taken
        LevelEnd,    // "level_end": the level ends after the end trigger's delay
        UnlockRoom,  // "unlock_room": open a locked room tab and lead the player there
        Link,        // "link": the child `mc` sends the level to a view
    };

    Form form = Form::Nothing;
    std::string item;             // Offer, IntoBar: the child, named by its item key
    std::string flag;             // SetFlag
    std::string label;            // Link: the view; UnlockRoom: the room
    int tab = 0;                  // UnlockRoom
    std::string reachedFlag;      // UnlockRoom: set once the room has been shown
    bool inputOff = false;        // LevelEnd: input goes off on the end frame
    bool hideBackButton = false;  // LevelEnd

    // Reads the params field "end_action" of `instance`, which must be one of `allowed`.
    static EndAction read(const runtime::JsonNode& params, const runtime::Element& instance,
                          std::initializer_list<Form> allowed);
    void addReferences(runtime::KindReferences& refs) const;
    // The child that stands on the end frame only: the reward, the flown item, the link.
    std::optional<std::string> endFrameChild() const;
    // Runs on the end frame of `clip`, after it has stopped.
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

}  // namespace kinds
