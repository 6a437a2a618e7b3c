#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/event.h"
#include "platform/display/geometry.h"
#include "platform/display/look.h"

namespace platform {

class Container;
class Clip;
class Stage;
class TextField;

// A node of the display tree. Objects are always owned through shared_ptr so that code
// running on an object can keep it alive while it takes itself off the display list.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(std::string name = {});
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { setLayoutField(x_, x); }
    void setY(double y) { setLayoutField(y_, y); }
    void setPosition(double x, double y) {
        setLayoutField(x_, x);
        setLayoutField(y_, y);
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s) { setLayoutField(scaleX_, s); }
    void setScaleY(double s) { setLayoutField(scaleY_, s); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { setLayoutField(rotation_, degrees); }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { setLayoutField(visible_, visible); }

    // Width and height are the scaled size of the local bounds; setting them scales.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    // Input switches: own input (may be a target) and children's input (children may be targets).
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseEnabled(bool on) { setLayoutField(mouseEnabled_, on); }
    void setMouseChildren(bool on) { setLayoutField(mouseChildren_, on); }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }

    const Look& look() const { return *look_; }
    // The look to change: an object showing a shared look takes a copy of its own first.
    Look& look();
    void setLook(Look look);
    // Shows a look that others show too (a timeline's keyframe art, the package's looks):
    // nothing is copied unless this object changes it.
    void shareLook(std::shared_ptr<const Look> look);
    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> filters) { filters_ = std::move(filters); }
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }
    bool motionBlur() const { return motionBlur_; }
    void setMotionBlur(bool on) { motionBlur_ = on; }

    // Small numeric fields that code attaches to objects it manages (num, vx, vy, dir).
    double field(std::string_view key, double fallback = 0) const;
    bool hasField(std::string_view key) const;
    void setField(std::string_view key, double value);

    Container* parent() const { return parent_; }
    Stage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }
    // False once this object or an ancestor was taken off its parent: its scripts and
    // handlers must not run any more.
    bool isLive() const;
    std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }

    Matrix localMatrix() const { return Matrix::of(x_, y_, scaleX_, scaleY_, rotation_); }
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverse().apply(p); }

    // The object's own art in local coordinates (empty for a bare container). Not virtual:
    // hit tests call these for every object under the pointer.
    Rect ownBounds() const { return hasOwnArea() ? look_->box : Rect{}; }
    bool hasOwnArea() const { return alwaysHasArea_ || look_->hasArea(); }
    // Own art and every descendant, hidden ones included, in local coordinates.
    virtual Rect localBounds() const;
    Rect stageBounds() const { return stageMatrix().applyToRect(localBounds()); }

    // Listeners are identified by key: registering a key twice adds nothing, removing an
    // absent key does nothing, and a handler may remove itself while it runs.
    void addListener(EventType type, std::string key, Handler handler);
    void removeListener(EventType type, std::string_view key);
    bool hasListener(EventType type, std::string_view key) const;
    bool hasListeners(EventType type) const;
    // Every listener of every type.
    std::size_t listenerCount() const;
    void removeAllListeners();
    void dispatch(const Event& event);

    Container* asContainer() const { return container_; }
    virtual Clip* asClip() { return nullptr; }
    virtual TextField* asTextField() { return nullptr; }

protected:
    // For objects whose art is their whole box (text fields), whatever their look says.
    void setAlwaysHasArea() {
        alwaysHasArea_ = true;
        noteLayoutChange();
    }
    // This object starts or stops being frame work of its own (a clip that plays), for this
    // subtree's count and its ancestors'.
    void addFrameWork(int delta);

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    struct Listener {
        EventType type;
        std::string key;
        Handler handler;
        bool active;
    };
    void compactListeners();
    // Something that decides what lies under the pointer changed (place, size, visibility,
    // input switches, art, children): the stage above, if any, stops trusting its last hit
    // test.
    void noteLayoutChange();
    // Sets a field that decides what lies under the pointer; setting the value it has is no
    // change (an easing that has arrived sets its end every frame).
    template <class T>
    void setLayoutField(T& field, T value) {
        const bool changed = !(field == value);
        field = value;
        if (changed) noteLayoutChange();
    }
    void noteFrameListeners(bool hadFrameListeners);

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool handCursor_ = false;
    bool motionBlur_ = false;
    bool alwaysHasArea_ = false;
    std::shared_ptr<const Look> look_;  // never null
    Look* ownLook_ = nullptr;           // look_, while this object alone may change it
    std::vector<GlowFilter> filters_;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<std::pair<std::string, double>> fields_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    // Active listeners per event type: the frame tick asks every object each frame.
    std::array<int, kEventTypeCount> activeListeners_{};
    int dispatchDepth_ = 0;
    bool listenersDirty_ = false;
    // How many objects of this subtree, this one included, the frame tick has work for:
    // playing clips and listeners of the per-frame event. The tick passes by subtrees that
    // have none instead of walking the whole tree.
    int frameWork_ = 0;

    Container* parent_ = nullptr;
    Container* container_ = nullptr;  // this object as a Container, if it is one
    Stage* asStage_ = nullptr;        // this object as a Stage, if it is one
    // The timeline placement that built this object, so that its clip finds the object's
    // depth rank without a search (checked against the placement before it is believed).
    const Clip* placedBy_ = nullptr;
    std::size_t placementIndex_ = 0;
    bool leftDisplayList_ = false;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
