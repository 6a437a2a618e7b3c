#pragma once

namespace kinds {

// The tab lock `blockArr` of the Doll level's room tab bar, which the room lock opens. A
// level whose tab bar has the lock offers this beside its LevelOperations.
class RoomTabLock {
  public:
    virtual ~RoomTabLock() = default;
    // Entry `tab` of the lock to 0: the tab is usable from the next room or view on.
    virtual void unlockRoomTab(int tab) = 0;
};

}  // namespace kinds
