/*
 * Carries the behaviour of a display tree node: shared or own looks, size through scale, attached
 * numeric fields, stage coordinates and event listeners. Anything that concerns the tree climbs
 * the parent pointers, whether to find the stage, combine matrices or adjust frame work counts.
 * Listeners are first marked inactive and erased only while no dispatch runs on the object, so a
 * handler may change the list it is called from.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace platform {

const char* eventTypeName(EventType type) {
    switch (type) {
        case EventType::Press:
            return "press";
        case EventType::Release:
            return "release";
        case EventType::Click:
            return "click";
        case EventType::PointerOver:
            return "pointer over";
        case EventType::PointerOut:
            return "pointer out";
        case EventType::PointerMove:
            return "pointer move";
        case EventType::PointerLeftStage:
            return "pointer left stage";
        case EventType::EnterFrame:
            return "enter frame";
    }
    return "?";
}

namespace {

// The look of an object nobody gave one; shared by all of them, never changed.
const std::shared_ptr<const Look>& noLook() {
    // Built on first use, so an object constructed during static initialization finds it ready
    // too.
    static const std::shared_ptr<const Look> none = std::make_shared<const Look>();
    return none;
}

}  // namespace

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)), look_(noLook()) {}

Look& DisplayObject::look() {
    // A null own pointer means the look is shared. Overload resolution picks this method for a
    // non-const object even when the caller only reads, so reading without a copy needs a const
    // reference.
    if (!ownLook_) setLook(*look_);
    // Whoever asks for the look to change it does so before the next hit test.
    noteLayoutChange();
    return *ownLook_;
}

void DisplayObject::setLook(Look look) {
    auto own = std::make_shared<Look>(std::move(look));
    // Taken before the move below: look_ then owns the same object as const, and this pointer is
    // the one way to change it.
    ownLook_ = own.get();
    look_ = std::move(own);
    noteLayoutChange();
}

void DisplayObject::shareLook(std::shared_ptr<const Look> look) {
    if (!look) return;
    look_ = std::move(look);
    // Without this, look() would hand out a pointer to the earlier own look, which the line above
    // may have freed.
    ownLook_ = nullptr;
    noteLayoutChange();
}

void DisplayObject::noteLayoutChange() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    // A subtree that hangs under no stage has nobody to tell, so the change goes uncounted.
    if (root->asStage_) root->asStage_->countLayoutChange();
}

double DisplayObject::width() const {
    // A mirrored object still has a positive width: a box 50 wide at scale -2 gives 100. Rotation
    // plays no part.
    return localBounds().width * std::abs(scaleX_);
}
double DisplayObject::height() const {
    return localBounds().height * std::abs(scaleY_);
}

void DisplayObject::setWidth(double width) {
    const double base = localBounds().width;
    // The base is unscaled, so the result replaces the old scale: 100 over a base of 40 sets 2.5.
    // A box without width keeps its scale, which avoids a division by zero.
    if (base > 0) setScaleX(width / base);
}

void DisplayObject::setHeight(double height) {
    const double base = localBounds().height;
    if (base > 0) setScaleY(height / base);
}

double DisplayObject::field(std::string_view key, double fallback) const {
    for (const auto& [name, value] : fields_)
        if (name == key) return value;
    return fallback;
}

bool DisplayObject::hasField(std::string_view key) const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

void DisplayObject::setField(std::string_view key, double value) {
    for (auto& [name, current] : fields_) {
        if (name == key) {
            // Overwriting in place keeps each key in the list once, so the first match that
            // field() finds is the current value.
            current = value;
            return;
        }
    }
    fields_.emplace_back(std::string(key), value);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node->asStage_;
}

// The flag starts false, so an object that was never added anywhere counts as live; being live
// does not mean being on a stage.
bool DisplayObject::isLive() const {
    for (const DisplayObject* node = this; node; node = node->parent_)
        if (node->leftDisplayList_) return false;
    return true;
}

Matrix DisplayObject::stageMatrix() const {
    // The root's own coordinates are the stage's.
    if (!parent_) return {};
    Matrix m = localMatrix();
    // Stops short of the root, whose own matrix is left out. A child at x 5 in a container at x
    // 100 under the root lands at 105.
    for (const DisplayObject* node = parent_; node && node->parent_; node = node->parent_)
        m = m.then(node->localMatrix());
    return m;
}

Rect DisplayObject::localBounds() const {
    return ownBounds();
}

void DisplayObject::addFrameWork(int delta) {
    for (DisplayObject* node = this; node; node = node->parent_) node->frameWork_ += delta;
}

// An object counts once however many frame listeners it has: going from none to one adds 1, and a
// second changes nothing. Callers must read the old state before they touch the listeners.
void DisplayObject::noteFrameListeners(bool hadFrameListeners) {
    const bool has = hasListeners(EventType::EnterFrame);
    if (has != hadFrameListeners) addFrameWork(has ? 1 : -1);
}

void DisplayObject::addListener(EventType type, std::string key, Handler handler) {
    // Looks at active entries only, so a handler can remove its key and add it again during a
    // dispatch, which makes a new entry.
    if (hasListener(type, key)) return;
    const bool hadFrameListeners = hasListeners(EventType::EnterFrame);
    listeners_.push_back(
        std::make_shared<Listener>(Listener{type, std::move(key), std::move(handler), true}));
    ++activeListeners_[static_cast<std::size_t>(type)];
    noteFrameListeners(hadFrameListeners);
}

void DisplayObject::removeListener(EventType type, std::string_view key) {
    const bool hadFrameListeners = hasListeners(EventType::EnterFrame);
    for (auto& listener : listeners_) {
        if (listener->active && listener->type == type && listener->key == key) {
            // The entry stays in place so that the indexes of a running dispatch do not shift; the
            // active count drops at once.
            listener->active = false;
            listenersDirty_ = true;
            --activeListeners_[static_cast<std::size_t>(type)];
        }
    }
    noteFrameListeners(hadFrameListeners);
    if (dispatchDepth_ == 0) compactListeners();
}

bool DisplayObject::hasListener(EventType type, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l->active && l->type == type && l->key == key;
    });
}

bool DisplayObject::hasListeners(EventType type) const {
    return activeListeners_[static_cast<std::size_t>(type)] > 0;
}

std::size_t DisplayObject::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                  [](const auto& l) { return l->active; }));
}

void DisplayObject::removeAllListeners() {
    const bool hadFrameListeners = hasListeners(EventType::EnterFrame);
    for (auto& listener : listeners_) listener->active = false;
    // Has to come before the call below, which compares the new count with the old state.
    activeListeners_.fill(0);
    noteFrameListeners(hadFrameListeners);
    listenersDirty_ = true;
    if (dispatchDepth_ == 0) compactListeners();
}

void DisplayObject::compactListeners() {
    if (!listenersDirty_) return;
    std::erase_if(listeners_, [](const auto& l) { return !l->active; });
    listenersDirty_ = false;
}

// Uses the object's own fields after the last handler returns, so the caller must hold a reference
// if a handler could drop the last one.
void DisplayObject::dispatch(const Event& event) {
    // Handlers added while this runs wait for the next event; removed ones are skipped.
    const std::size_t count = listeners_.size();
    // A depth rather than a flag, because a handler may dispatch on this object again. The inner
    // call returns at depth 1 and leaves the list alone; the outermost one compacts it.
    ++dispatchDepth_;
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        // Held by a copy of its pointer: a handler may add listeners and so move the list.
        const std::shared_ptr<Listener> listener = listeners_[i];
        if (listener->active && listener->type == event.type) listener->handler(event);
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) compactListeners();
}

}  // namespace platform
