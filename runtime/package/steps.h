#pragma once

#include <string>
#include <vector>

#include "runtime/package/condition.h"

namespace runtime {

// Where a clip is sent: a frame number or a label of its own timeline.
struct FrameRef {
    int frame = 0;
    std::string label;

    bool isLabel() const { return !label.empty(); }

    bool operator==(const FrameRef&) const = default;
};

// One step of a scene's entry script, a close rule, a consume rule or a drop rule. Each
// form allows some operations; `Op` names them after the runtime operation they call.
struct Step {
    enum class Op {
        Set,            // set a Boolean of Var to true
        AddListFun,     // offer an item placed in the scene
        Hide,           // hide a placed clip when `when` holds
        SetWindow1,     // mark the plank close-up as shown (Doll level)
        RemoveInvItem,  // take an item out of the bar by name
        InvFun,         // fly a clip of the scene into the bar
        ShowAgain,      // show `zomMc` again in its slot
        PlayFrom,       // play a clip (the target or its child) from a frame or label
        StopAt,         // send a clip to a frame and stop it there
        Show,           // show a piece child
    };
    Op op = Op::Set;
    std::string flag;
    std::string item;
    std::string clip;
    std::string child;
    FrameRef at;
    std::vector<Condition> when;

    bool operator==(const Step&) const = default;
};

}  // namespace runtime
