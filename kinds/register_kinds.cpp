/*
 * Ties each kind's name to a validator and a factory, both made from templates over the kind's
 * class. The two read the same Params type, so what the validator accepts is what the factory can
 * build from. A class fits in here if it has a nested Params with read and references, and a
 * constructor taking the build and those params.
 */
#include "kinds/register_kinds.h"

#include <memory>

#include "kinds/ball_slide_board.h"
#include "kinds/clue_display.h"
#include "kinds/collection_board.h"
#include "kinds/door_group.h"
#include "kinds/drop_target.h"
#include "kinds/hand_cursor_part.h"
#include "kinds/inert_part.h"
#include "kinds/item_holder.h"
#include "kinds/key_box.h"
#include "kinds/one_shot_animation.h"
#include "kinds/params.h"
#include "kinds/piece_slot.h"
#include "kinds/self_hiding_part.h"
#include "kinds/staged_target.h"
#include "kinds/tap_door.h"
#include "kinds/tap_reveal.h"
#include "kinds/tile_swap_row.h"
#include "kinds/transparent_inert_part.h"
#include "kinds/transparent_part.h"
#include "kinds/view_link.h"
#include "kinds/wheel_lock.h"

namespace kinds {

namespace {

// Reads the params anew for each clip it builds. Faulty params give a null pointer instead of an
// exception, and KindClip::placeChildren skips a null child.
template <class Kind>
platform::DisplayPtr buildKind(const runtime::KindBuild& build) {
    std::optional<typename Kind::Params> params = readParams<typename Kind::Params>(build.element);
    if (!params) return nullptr;
    return std::make_shared<Kind>(build, std::move(*params));
}

// The registry takes ownership of the validator; the factory is a plain function pointer and
// carries no state.
template <class Kind>
void addKind(runtime::KindRegistry& registry, const char* name) {
    registry.add(name, std::make_unique<ParamsValidator<typename Kind::Params>>(),
                 &buildKind<Kind>);
}

}  // namespace

void registerKinds(runtime::KindRegistry& registry) {
    // The string is an argument of its own, so renaming a class does not change the name it is
    // registered under. A new kind needs its header above and a line here.
    addKind<WheelLock>(registry, "WheelLock");
    addKind<ItemHolder>(registry, "ItemHolder");
    addKind<TapDoor>(registry, "TapDoor");
    addKind<DropTarget>(registry, "DropTarget");
    addKind<CollectionBoard>(registry, "CollectionBoard");
    addKind<HandCursorPart>(registry, "HandCursorPart");
    addKind<SelfHidingPart>(registry, "SelfHidingPart");
    addKind<TransparentInertPart>(registry, "TransparentInertPart");
    addKind<StagedTarget>(registry, "StagedTarget");
    addKind<TransparentPart>(registry, "TransparentPart");
    addKind<InertPart>(registry, "InertPart");
    addKind<ViewLink>(registry, "ViewLink");
    addKind<OneShotAnimation>(registry, "OneShotAnimation");
    addKind<ClueDisplay>(registry, "ClueDisplay");
    addKind<DoorGroup>(registry, "DoorGroup");
    addKind<TapReveal>(registry, "TapReveal");
    addKind<KeyBox>(registry, "KeyBox");
    addKind<PieceSlot>(registry, "PieceSlot");
    addKind<BallSlideBoard>(registry, "BallSlideBoard");
    addKind<TileSwapRow>(registry, "TileSwapRow");
}

}  // namespace kinds
