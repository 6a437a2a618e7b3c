#include "kinds/register_kinds.h"

#include <memory>

#include "kinds/collection_board.h"
#include "kinds/drop_target.h"
#include "kinds/hand_cursor_part.h"
#include "kinds/item_holder.h"
#include "kinds/params.h"
#include "kinds/self_hiding_part.h"
#include "kinds/tap_door.h"
#include "kinds/transparent_inert_part.h"
#include "kinds/wheel_lock.h"

namespace kinds {

namespace {

template <class Spec>
void addKind(runtime::KindRegistry& registry, const char* name,
             runtime::KindRegistry::Factory factory) {
    registry.add(name, std::make_unique<SpecValidator<Spec>>(), std::move(factory));
}

}  // namespace

void registerKinds(runtime::KindRegistry& registry) {
    addKind<WheelLockSpec>(registry, "WheelLock", &WheelLock::build);
    addKind<ItemHolderSpec>(registry, "ItemHolder", &ItemHolder::build);
    addKind<TapDoorSpec>(registry, "TapDoor", &TapDoor::build);
    addKind<DropTargetSpec>(registry, "DropTarget", &DropTarget::build);
    addKind<CollectionBoardSpec>(registry, "CollectionBoard", &CollectionBoard::build);
    addKind<NoParams>(registry, "HandCursorPart", &HandCursorPart::build);
    addKind<NoParams>(registry, "SelfHidingPart", &SelfHidingPart::build);
    addKind<NoParams>(registry, "TransparentInertPart", &TransparentInertPart::build);
}

}  // namespace kinds
