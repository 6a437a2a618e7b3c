#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/container.h"

namespace platform {

// A timeline: numbered frames from 1, optional labels, a script per frame and children
// placed on spans of frames. A jump inside a child's span keeps the child; entering a frame
// outside its span builds a fresh one. goto and play run the destination's scripts before
// they return.
class Clip : public Container {
public:
    using Script = std::function<void()>;
    using Factory = std::function<DisplayPtr()>;

    explicit Clip(std::string name = {}, int totalFrames = 1);

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int frames);
    void addLabel(int frame, std::string label);
    void setFrameScript(int frame, Script script);
    // Places a child built by `factory` on frames first..last; later placements lie above.
    void place(int first, int last, Factory factory);
    // Places an already built child on every frame: it is entered with the clip's first frame
    // like any placed child, and stays for the clip's whole life.
    void placeChild(DisplayPtr child);
    // Keyframe art: frame k shows looks[k - 1], frames past the last look keep the last one.
    // The list is shared, not copied: every clip built from one package element shows it.
    void setFrameLooks(std::shared_ptr<const std::vector<Look>> looks);
    void setFrameLooks(std::vector<Look> looks);

    int currentFrame() const { return currentFrame_; }
    // The label of the current frame or of the nearest labelled frame before it.
    const std::string& currentLabel() const;
    // The label of exactly this frame, or empty.
    const std::string& labelOfFrame(int frame) const;
    // 0 when the clip has no such label.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // A label the clip lacks is logged and ignored. Returns whether the label exists.
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Builds frame 1 and runs its scripts, once. Timeline children get this from their
    // parent; a clip made by code calls it when it is ready.
    void enterFirstFrame();
    bool hasEnteredFirstFrame() const { return entered_; }
    // One frame tick for a playing clip: the next frame, wrapping from the last to frame 1.
    void advance();

    Clip* asClip() override { return this; }

private:
    struct Placement {
        int first;
        int last;
        Factory factory;
        std::weak_ptr<DisplayObject> instance;
        // What `instance` points at, read only while it has not expired: the frame tick and
        // every jump ask each placement, and a raw look spares the reference counts.
        DisplayObject* object = nullptr;
    };

    // The placement's object while it is a child of this clip, else null.
    DisplayObject* placedChild(const Placement& placement) const;
    void forgetInstance(Placement& placement);
    // The placement index of `child` when a placement of this clip holds it, else kNotPlaced.
    std::size_t placementRankOf(const DisplayObject& child) const;

    void setPlaying(bool playing);
    void jumpTo(int frame);
    // Builds the frame's new children without running any script; returns them in depth order.
    std::vector<DisplayPtr> buildFrame(int frame);
    void runEntryScripts(const std::vector<DisplayPtr>& newChildren);
    void runScriptsFromFirstFrame();
    // The placement index of each child, in depth order; kNotPlaced for a child added by code.
    std::vector<std::size_t> placementRanks() const;
    // One past the highest placement whose object is a child now; 0 when there is none.
    std::size_t keptPlacementsEnd() const;
    // `onTop`: no child of a higher placement is here.
    void insertPlaced(const DisplayPtr& child, std::size_t placementIndex, bool onTop,
                      std::vector<std::size_t>& ranks);
    void logMissingLabel(std::string_view label) const;
    void applyFrameLook();

    static constexpr std::size_t kNotPlaced = std::numeric_limits<std::size_t>::max();

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool entered_ = false;
    std::map<int, std::string> labels_;
    std::map<int, Script> scripts_;
    std::vector<Placement> placements_;
    std::shared_ptr<const std::vector<Look>> frameLooks_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace platform
