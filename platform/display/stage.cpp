#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// Topmost first. A hit on something that may not be a target lets the search go on beneath
// it; only when nothing beneath takes the press does it fall to the nearest ancestor that may
// be a target. An object with both switches off is left out with its subtree.
Point toLocal(const DisplayObject& object, Point inParent) {
    // Most objects are neither rotated nor skewed; spare them the full inverse.
    if (object.rotation() == 0)
        return {(inParent.x - object.x()) / object.scaleX(),
                (inParent.y - object.y()) / object.scaleY()};
    return object.localMatrix().inverse().apply(inParent);
}

// `inParent` is the pointer in the coordinates of the object's parent.
Hit findTarget(DisplayObject& object, Point inParent) {
    if (!object.visible()) return {};
    if (!object.mouseEnabled() && !object.mouseChildren()) return {};
    const Container* container = object.asContainer();
    const bool hasArea = object.hasOwnArea();
    // Nothing inside and no area of its own: no point can fall on it.
    if (!hasArea && (!container || container->children().empty())) return {};
    // Scaled to nothing, it covers no point (and has no inverse to map the pointer with); a
    // rotation keeps the determinant at the product of the scales.
    if (object.scaleX() * object.scaleY() == 0) return {};
    const Point p = toLocal(object, inParent);
    DisplayObject* self = object.mouseEnabled() ? &object : nullptr;
    bool passedThrough = false;
    if (container) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Hit inner = findTarget(**it, p);
            if (!inner.hit) continue;
            if (!object.mouseChildren()) return {true, self};
            if (inner.target) return inner;
            passedThrough = true;
        }
    }
    if (passedThrough || (hasArea && object.ownBounds().contains(p))) return {true, self};
    return {};
}

}  // namespace

Stage::Stage(Logger& logger) : Container("stage"), logger_(logger) {
    asStage_ = this;
    look() = Look{};
    look().box = {0, 0, kWidth, kHeight};
}

DisplayObject* Stage::targetAt(Point p) {
    if (lastHit_.changes == layoutChanges_ && lastHit_.point.x == p.x && lastHit_.point.y == p.y)
        return lastHit_.target;
    DisplayObject* found = this;
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        if (DisplayObject* target = findTarget(**it, p).target) {
            found = target;
            break;
        }
    }
    lastHit_ = {layoutChanges_, p, found};
    return found;
}

void Stage::dispatchAlongPath(EventType type, DisplayObject* target, Point p) {
    // The path is fixed before the first handler runs; objects that leave the display list
    // on the way are skipped, and the stage always gets its turn. The stage is not held on the
    // path: its owner need not share it, and it never leaves.
    const std::size_t base = path_.size();
    for (DisplayObject* node = target; node && node != this; node = node->parent())
        if (DisplayPtr held = node->self()) path_.push_back(std::move(held));
    Event event{type, target, nullptr, p};
    for (std::size_t i = base; i < path_.size(); ++i) {
        DisplayObject* node = path_[i].get();
        if (node->stage() != this) continue;
        event.currentTarget = node;
        node->dispatch(event);
    }
    event.currentTarget = this;
    dispatch(event);
    path_.resize(base);
}

void Stage::pointerDown(Point p) {
    // A second finger while the first is down is ignored altogether.
    if (pointerIsDown_) return;
    pointer_ = p;
    pointerInside_ = true;
    DisplayObject* target = targetAt(p);
    refreshHover(target);
    pointerIsDown_ = true;
    pressTarget_ = target->self();
    pressedStage_ = target == this;
    dispatchAlongPath(EventType::Press, target, p);
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    pointerInside_ = true;
    followDrag();
    DisplayObject* target = targetAt(p);
    dispatchAlongPath(EventType::PointerMove, target, p);
    refreshHover(target->stage() == this || target == this ? target : targetAt(p));
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    if (!pointerIsDown_) return;
    pointerIsDown_ = false;
    followDrag();
    DisplayObject* target = targetAt(p);
    DisplayPtr keepTarget = target->self();
    const DisplayPtr pressed = pressTarget_.lock();
    const bool sameTarget = target == this ? pressedStage_ : pressed && pressed.get() == target;
    pressTarget_.reset();
    pressedStage_ = false;
    dispatchAlongPath(EventType::Release, target, p);
    const bool targetStays = target == this || target->stage() == this;
    if (sameTarget && targetStays) dispatchAlongPath(EventType::Click, target, p);
    refreshHover(targetStays ? target : targetAt(p));
}

void Stage::pointerLeft() {
    pointerInside_ = false;
    Event event{EventType::PointerLeftStage, this, this, pointer_};
    dispatch(event);
    refreshHover();
}

void Stage::startDrag(DisplayObject& object) {
    dragged_ = object.self();
    followDrag();
}

void Stage::stopDrag() {
    dragged_.reset();
}

void Stage::followDrag() {
    const DisplayPtr object = dragged_.lock();
    if (!object || !object->parent()) return;
    const Point local = object->parent()->stageToLocal(pointer_);
    object->setPosition(local.x, local.y);
}

void Stage::refreshHover() {
    refreshHover(pointerInside_ ? targetAt(pointer_) : nullptr);
}

void Stage::refreshHover(DisplayObject* target) {
    // Nothing moved since the chain was made from this target: it is the same chain, and
    // nobody is entered or left.
    if (pointerInside_ && lastHover_.changes == layoutChanges_ && lastHover_.target == target)
        return;
    // Counted before the handlers below run: a change they make is seen by the next refresh.
    const long long changesSeen = layoutChanges_;
    newHover_.clear();
    if (pointerInside_) {
        for (DisplayObject* node = target; node && node != this; node = node->parent())
            if (DisplayPtr held = node->self()) newHover_.push_back(std::move(held));
    }
    const auto inNew = [&](const DisplayObject* object) {
        return std::any_of(newHover_.begin(), newHover_.end(),
                           [&](const DisplayPtr& held) { return held.get() == object; });
    };
    // Out for what the pointer left (innermost first), then over for what it entered
    // (outermost first); moving between an object's own children fires neither.
    for (const auto& weak : hoverChain_) {
        const DisplayPtr old = weak.lock();
        if (!old || inNew(old.get())) continue;
        Event event{EventType::PointerOut, old.get(), old.get(), pointer_};
        if (old->stage() == this) old->dispatch(event);
    }
    // Compared by owner, which is the object itself here, so the frame tick's hover refresh
    // locks nothing: an expired entry owns no live object.
    const auto inOld = [&](const DisplayPtr& object) {
        return std::any_of(hoverChain_.begin(), hoverChain_.end(), [&](const auto& weak) {
            return !weak.owner_before(object) && !object.owner_before(weak);
        });
    };
    for (auto it = newHover_.rbegin(); it != newHover_.rend(); ++it) {
        if (inOld(*it)) continue;
        Event event{EventType::PointerOver, it->get(), it->get(), pointer_};
        if ((*it)->stage() == this) (*it)->dispatch(event);
    }
    hoverChain_.assign(newHover_.begin(), newHover_.end());
    newHover_.clear();
    lastHover_ = {pointerInside_ ? changesSeen : -1, pointer_, target};
}

bool Stage::wantsHandCursor() const {
    return std::any_of(hoverChain_.begin(), hoverChain_.end(), [](const auto& weak) {
        const DisplayPtr object = weak.lock();
        return object && object->handCursor() && object->mouseEnabled();
    });
}

void Stage::collectFrameWork(DisplayObject& object) {
    if (object.frameWork_ == 0) return;
    if (&object != this && object.hasListeners(EventType::EnterFrame))
        if (DisplayPtr held = object.self()) frameListeners_.push_back(std::move(held));
    if (Clip* clip = object.asClip(); clip && clip->isPlaying())
        if (DisplayPtr held = object.self()) playingClips_.push_back(std::move(held));
    if (const Container* container = object.asContainer())
        for (const auto& child : container->children()) collectFrameWork(*child);
}

void Stage::tickFrame() {
    ++framesTicked_;
    // The stage itself is not collected (its owner need not share it); it hears first.
    for (const DisplayPtr& child : children()) collectFrameWork(*child);
    for (const DisplayPtr& object : playingClips_)
        if (object->stage() == this) object->asClip()->advance();
    Event event{EventType::EnterFrame, this, this, pointer_};
    dispatch(event);
    for (const DisplayPtr& object : frameListeners_) {
        if (object->stage() != this) continue;
        event.target = event.currentTarget = object.get();
        object->dispatch(event);
    }
    playingClips_.clear();
    frameListeners_.clear();
    if (pointerInside_) refreshHover();
}

}  // namespace platform
