#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "kinds/end_action.h"
#include "kinds/kind_clip.h"

namespace kinds {

// What one stage of a staged target waits for.
struct StageEvent {
    enum class Kind {
        Drop,    // an item dropped by the level's drop rule
        Pieces,  // a full set of pieces placed by the group drop rule
        Door,    // a tap handed to the runtime's doors_open_fun
        Tap,     // a press on a child of the target
    };

    Kind kind = Kind::Drop;
    std::string item;                // Drop
    std::string stem;                // Pieces: the children <stem>1 to <stem><count>
    int count = 0;                   // Pieces
    std::string door;                // Door: "door<k>"
    std::optional<std::string> tap;  // Door: the child taking the tap; none: the target
    std::string child;               // Tap
    std::string flag;                // Tap: set by the press
};

struct Stage {
    int wait = 1;       // the stopped frame the stage waits on
    std::string label;  // of the wait frame; empty when nothing addresses it by label
    StageEvent event;
    std::string path;  // of the stage below "params", where its references are named
};

// A target that needs two or three events in a row. Each stage waits on its own frame; the
// stored done flags alone say how far it has come, so every wait frame goes straight on once
// its flag is set and a visit comes to rest on the first stage still waiting.
struct StagedTargetParams {
    std::vector<Stage> stages;
    int end = 0;
    std::string endLabel;  // "end", or "end1" where a wait frame holds "end"
    EndAction endAction;

    // Where stage `index` goes on to: the next wait frame, or the end frame.
    int nextStop(std::size_t index) const;
    // The label a door of stage `index` rests on once open.
    const std::string& restLabel(std::size_t index) const;

    static StagedTargetParams read(const runtime::Element& instance);
    runtime::KindReferences references() const;
};

class StagedTarget final : public KindClip {
public:
    using Params = StagedTargetParams;
    StagedTarget(const runtime::KindBuild& build, Params params);

private:
    void addStage(std::size_t index, FrameScripts& scripts, Spans& spans);
    void addEndFrame(FrameScripts& scripts, Spans& spans);
    void wait(std::size_t index);
    void goOn(std::size_t index);
    bool piecesPlaced(const StageEvent& event);
    void armDoor(const StageEvent& event, std::size_t index);
    void armTap(const StageEvent& event, std::size_t index);

    StagedTargetParams params_;
};

}  // namespace kinds
