#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

class Container : public DisplayObject {
public:
    explicit Container(std::string name = {}) : DisplayObject(std::move(name)) {
        container_ = this;
    }
    // Children held elsewhere outlive it without a parent.
    ~Container() override;

    // Adds on top. A child that has another parent leaves it first.
    void addChild(DisplayPtr child);
    void addChildAt(DisplayPtr child, std::size_t index);
    // Returns the removed child (empty when it was not a child).
    DisplayPtr removeChild(DisplayObject* child);
    void removeAllChildren();

    const std::vector<DisplayPtr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childByName(std::string_view name) const;
    // Looks up a dotted path of instance names below this container ("invMc.mc").
    DisplayObject* findByPath(std::string_view path) const;
    bool containsDescendant(const DisplayObject* object) const;
    long childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, std::size_t index);

    Rect localBounds() const override;

private:
    std::vector<DisplayPtr> children_;
};

// Moves a child under another parent as its topmost child, keeping where it shows on the
// stage unless told otherwise.
void reparent(DisplayObject& child, Container& newParent, bool keepStagePosition = true);

}  // namespace platform
