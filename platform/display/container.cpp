/*
 * Keeps the ordered child list that gives the display tree its shape and depth, with index 0 at
 * the bottom. Adding or removing a child updates its parent pointer, its left-the-list flag and
 * the frame work counts up the tree together, then reports a layout change. Bounds, name lookup
 * and depth changes work on the same list.
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace platform {

Container::~Container() {
    // Parent pointers are raw, so a child that someone else still holds would otherwise point at a
    // destroyed container.
    for (const DisplayPtr& child : children_) {
        child->parent_ = nullptr;
        child->leftDisplayList_ = true;
    }
}

void Container::addChild(DisplayPtr child) {
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(DisplayPtr child, std::size_t index) {
    if (!child || child.get() == this) return;
    // Runs before the index is clamped, so for a child already here the index counts positions
    // without it: in [a, b, c], adding a at 2 gives [b, c, a].
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    child->leftDisplayList_ = false;
    // The child brings the count of its whole subtree: one with three playing clips adds 3 here
    // and to each ancestor.
    addFrameWork(child->frameWork_);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
    noteLayoutChange();
}

DisplayPtr Container::removeChild(DisplayObject* child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return {};
    // Taken out before the erase, because the list may hold the last reference and the child is
    // still written to below.
    DisplayPtr removed = std::move(*it);
    children_.erase(it);
    removed->parent_ = nullptr;
    removed->leftDisplayList_ = true;
    addFrameWork(-removed->frameWork_);
    noteLayoutChange();
    return removed;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

DisplayObject* Container::findByPath(std::string_view path) const {
    const Container* node = this;
    while (true) {
        // For "a.b" the first pass finds a and strips "a."; the second finds no dot, so the whole
        // rest is the name and b is returned.
        const auto dot = path.find('.');
        DisplayObject* child = node->childByName(path.substr(0, dot));
        if (!child || dot == std::string_view::npos) return child;
        node = child->asContainer();
        if (!node) return nullptr;
        path.remove_prefix(dot + 1);
    }
}

bool Container::containsDescendant(const DisplayObject* object) const {
    for (const DisplayObject* node = object; node; node = node->parent())
        if (node == this) return true;
    return false;
}

long Container::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<long>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject* child, std::size_t index) {
    const long from = childIndex(child);
    if (from < 0) return;
    // This copy keeps the child alive between erase and insert. It never leaves its parent, so
    // flags and frame work counts stay as they are.
    DisplayPtr keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), std::move(keep));
    noteLayoutChange();
}

Rect Container::localBounds() const {
    bool set = hasOwnArea();
    Rect bounds = ownBounds();
    for (const auto& child : children_) {
        const Rect childBounds = child->localMatrix().applyToRect(child->localBounds());
        // A child without art (or scaled to nothing) has no box; its position alone must not
        // stretch the bounds.
        if (childBounds.empty()) continue;
        bounds = unite(bounds, childBounds, set);
        set = true;
    }
    return bounds;
}

void reparent(DisplayObject& child, Container& newParent, bool keepStagePosition) {
    // Must be read before the move, which changes the chain of parents. Only the origin's place is
    // kept; scale and rotation keep their local values.
    const Point onStage = child.localToStage({0, 0});
    DisplayPtr keep = child.self();
    if (!keep) return;
    newParent.addChild(keep);
    if (keepStagePosition) {
        const Point local = newParent.stageToLocal(onStage);
        child.setPosition(local.x, local.y);
    }
}

}  // namespace platform
