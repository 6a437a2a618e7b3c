/*
 * Sorts scene roles into rooms, zoom views and close-ups; title, instructions, setup and end
 * scenes belong to none of them.
 */
#include "runtime/package/scenes.h"

namespace runtime {

bool isGameRole(SceneRole role) {
    return isRoomRole(role) || isViewRole(role) || role == SceneRole::CloseUp;
}

bool isRoomRole(SceneRole role) {
    return role == SceneRole::Room || role == SceneRole::SideRoom;
}

bool isViewRole(SceneRole role) {
    return role == SceneRole::ZoomView || role == SceneRole::NestedView;
}

}  // namespace runtime
