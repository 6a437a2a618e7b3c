#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/log/logger.h"

namespace platform {

// A picture that may be drawn soon, and the size of its box in stage units.
struct PictureUse {
    std::string svg;
    double width = 0;
    double height = 0;
};

// The root of the display tree at design size, the one pointer, and the frame tick's
// clip and per-frame phases.
class Stage : public Container {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;

    explicit Stage(Logger& logger);

    Logger& logger() const { return logger_; }

    // Pointer input at stage coordinates. Only one pointer exists.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void pointerLeft();
    Point pointer() const { return pointer_; }
    bool pointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerIsDown_; }

    // The topmost visible object under `p` whose input is on; the stage when there is none.
    DisplayObject* targetAt(Point p);
    // Something on the stage that decides what lies under the pointer changed. Until the next
    // change, a hit test at the same point has the same answer and the hover stays as it is.
    void countLayoutChange() { ++layoutChanges_; }

    // The object follows the pointer with its registration point on it until stopDrag.
    void startDrag(DisplayObject& object);
    void stopDrag();
    DisplayObject* dragged() const { return dragged_.lock().get(); }

    // Frame tick phases 1 and 2: advance every playing clip, parents first, then the
    // per-frame event. Hover is refreshed afterwards since things may have moved.
    void tickFrame();
    // Whether the object under the pointer (or one of its ancestors) asks for a hand cursor.
    bool wantsHandCursor() const;
    long long framesTicked() const { return framesTicked_; }

    // What is shown tells what will probably be drawn next (a level's nearby scenes), most
    // likely first, so that a renderer can make the pictures ahead of need.
    // Whether anything makes pictures ahead of need for this stage (a window's renderer);
    // where nothing does, as on a headless host, nobody need tell it what comes next.
    bool plansPictures() const { return plansPictures_; }
    void setPlansPictures(bool plans) { plansPictures_ = plans; }
    // The list is shared: a level makes it once per scene and hands it over on every entry.
    void expectPictures(std::shared_ptr<const std::vector<PictureUse>> uses) {
        expectedPictures_ = std::move(uses);
        ++expectedPicturesVersion_;
    }
    const std::vector<PictureUse>& expectedPictures() const {
        static const std::vector<PictureUse> kNone;
        return expectedPictures_ ? *expectedPictures_ : kNone;
    }
    long long expectedPicturesVersion() const { return expectedPicturesVersion_; }

private:
    void dispatchAlongPath(EventType type, DisplayObject* target, Point p);
    void refreshHover();
    void refreshHover(DisplayObject* target);
    void followDrag();
    void collectFrameWork(DisplayObject& object);

    Logger& logger_;
    Point pointer_{-1, -1};
    bool pointerInside_ = false;
    bool pointerIsDown_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    bool pressedStage_ = false;
    std::weak_ptr<DisplayObject> dragged_;
    std::vector<std::weak_ptr<DisplayObject>> hoverChain_;
    long long framesTicked_ = 0;
    long long layoutChanges_ = 0;
    // The last hit test and the last hover refresh, with the count of changes they saw. The
    // objects are only compared, never followed: a change comes before any of them can go.
    struct LastHit {
        long long changes = -1;
        Point point;
        DisplayObject* target = nullptr;
    };
    LastHit lastHit_;
    LastHit lastHover_;
    std::shared_ptr<const std::vector<PictureUse>> expectedPictures_;
    long long expectedPicturesVersion_ = 0;
    bool plansPictures_ = true;

    // Reused between ticks and dispatches so a quiet frame allocates nothing.
    std::vector<DisplayPtr> path_;
    std::vector<DisplayPtr> playingClips_;
    std::vector<DisplayPtr> frameListeners_;
    std::vector<DisplayPtr> newHover_;
};

}  // namespace platform
