/*
 * Shows the walkthrough text in a masked window and scrolls it as the thumb is dragged along its
 * track. `wire` measures the parts once, and the later moves rely on those numbers. A press on the
 * thumb hangs move and release handlers on the stage, each move turns the thumb's place into a
 * share of the hidden text, and the release takes the handlers off. `stage_` is set from the press
 * on, so `stopListening` knows whether there is anything to remove.
 */
#include "runtime/level/walkthrough_panel.h"

#include "platform/display/text_field.h"
#include "runtime/level/scene_timeline.h"

namespace runtime {

using platform::DisplayObject;
using platform::EventType;

WalkthroughPanel::~WalkthroughPanel() {
    stopListening();
}

// The parts are looked up afresh at each use through a weak pointer, so a panel that is gone gives
// null and the callers stop.
DisplayObject* WalkthroughPanel::part(const char* name) const {
    const platform::DisplayPtr panel = panel_.lock();
    platform::Container* holder = panel ? panel->asContainer() : nullptr;
    return holder ? holder->childByName(name) : nullptr;
}

void WalkthroughPanel::wire(platform::Clip& panel) {
    // A drag begun on an earlier panel must end before `panel_` and the limits change under it.
    stopListening();
    panel_ = panel.self();
    DisplayObject* content = part("content");
    DisplayObject* window = part("window");
    DisplayObject* track = part("track");
    DisplayObject* thumb = part("thumb");
    // With one of the four parts missing nothing is wired, the close button included.
    if (!content || !window || !track || !thumb) return;
    // The text goes in before `contentRange` is taken, so a content height that depends on the
    // text is read with it in place.
    if (platform::TextField* text = content->asTextField()) text->setText(text_);
    topLimit = track->y();
    thumbRange = track->height();
    bottomLimit = topLimit + thumbRange;
    scrollPercent = 0;
    contentRange = content->height() - window->height();
    content->setMask(window->self());
    thumb->setHandCursor(true);
    thumb->addListener(EventType::Press, "thumb_onMouseDown",
                       [this](const platform::Event& press) { thumb_onMouseDown(press); });
    if (DisplayObject* close = part("closeBtn"))
        close->addListener(EventType::Click, "closeBtnFunc",
                           [this](const platform::Event&) { closeBtnFunc(); });
}

double WalkthroughPanel::pointerY(const platform::Event& event) const {
    const platform::DisplayPtr panel = panel_.lock();
    return panel ? panel->stageToLocal(event.stagePoint).y : event.stagePoint.y;
}

// The moves and the release come from the stage, so a drag goes on wherever the pointer goes.
void WalkthroughPanel::thumb_onMouseDown(const platform::Event& press) {
    DisplayObject* thumb = part("thumb");
    stage_ = level_.stage();
    if (!thumb || !stage_) return;
    // Remembers where on the thumb the press fell, so the thumb does not jump. With the thumb at
    // 50 and a press at 60 the offset is 10, and a move to 110 puts the thumb at 100.
    yOffset = pointerY(press) - thumb->y();
    stage_->addListener(EventType::PointerMove, level_.stageKey("stage_onMouseMove"),
                        [this](const platform::Event& move) { stage_onMouseMove(move); });
    stage_->addListener(EventType::Release, level_.stageKey("stage_onMouseUp"),
                        [this](const platform::Event&) { stage_onMouseUp(); });
}

void WalkthroughPanel::stage_onMouseMove(const platform::Event& move) {
    DisplayObject* thumb = part("thumb");
    DisplayObject* track = part("track");
    DisplayObject* content = part("content");
    DisplayObject* window = part("window");
    if (!thumb || !track || !content || !window) return;
    double y = pointerY(move) - yOffset;
    // The clamp keeps the thumb on the track and the scroll share between 0 and 1. With a track
    // from 50 to 250, y 150 gives 0.5; a text 600 taller than its window then sits 300 above the
    // window's top.
    if (y < topLimit) y = topLimit;
    if (y > bottomLimit) y = bottomLimit;
    thumb->setY(y);
    // A track without height gives no travel, and a text shorter than its window stays put.
    scrollPercent = thumbRange > 0 ? (y - track->y()) / thumbRange : 0;
    content->setY(window->y() - (contentRange > 0 ? scrollPercent * contentRange : 0));
}

void WalkthroughPanel::stage_onMouseUp() {
    stopListening();
}

// The keys must match those used in `thumb_onMouseDown`. Clearing `stage_` makes a second call do
// nothing, so the release, a new `wire` and the destructor can all call it.
void WalkthroughPanel::stopListening() {
    if (!stage_) return;
    stage_->removeListener(EventType::PointerMove, level_.stageKey("stage_onMouseMove"));
    stage_->removeListener(EventType::Release, level_.stageKey("stage_onMouseUp"));
    stage_ = nullptr;
}

// The panel slides aside and keeps its scroll position.
void WalkthroughPanel::closeBtnFunc() {
    if (const platform::DisplayPtr panel = panel_.lock())
        level_.tweens().to(
            panel,
            {500, platform::Easing::QuadOut, {{platform::TweenProperty::X, kOutOfView}}, {}, {}});
}

}  // namespace runtime
