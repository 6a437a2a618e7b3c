#pragma once

#include <memory>

#include "platform/display/display_object.h"

namespace runtime {

// The press on a bar item from its start to its release: the item last pressed (`curMc`),
// the one the press holds (`tempMc`, `draged`) and the one whose close-up is open (`zomMc`).
// Any of them may leave the level meanwhile, so all are weak handles that go stale safely.
class DragState {
public:
    bool draged() const { return draged_; }
    platform::DisplayPtr tempMc() const { return tempMc_.lock(); }
    platform::DisplayPtr curMc() const { return curMc_.lock(); }
    platform::DisplayPtr zomMc() const { return zomMc_.lock(); }

    // A held item that is still there: the release and the pointer leaving end it.
    bool holding() const { return draged_ && !tempMc_.expired(); }
    // Any trace of a press not yet ended refuses a new one.
    bool busy() const { return draged_ || !tempMc_.expired(); }

    void pressed(platform::DisplayObject& item) { curMc_ = item.self(); }
    void hold(platform::DisplayObject& item) {
        tempMc_ = item.self();
        draged_ = true;
    }
    void release() {
        draged_ = false;
        tempMc_.reset();
    }
    void forgetPressed() { curMc_.reset(); }
    void openedCloseUp(platform::DisplayObject& item) { zomMc_ = item.self(); }

private:
    bool draged_ = false;
    std::weak_ptr<platform::DisplayObject> tempMc_;
    std::weak_ptr<platform::DisplayObject> curMc_;
    std::weak_ptr<platform::DisplayObject> zomMc_;
};

}  // namespace runtime
