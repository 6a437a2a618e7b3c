/*
 * Runs a timeline of frames counted from 1, with children placed over spans of frames, labels,
 * looks and scripts. Frame changes go through jumpTo: it sets the look, builds and removes
 * children, runs the frame's script, then the first-frame scripts of the new children. Building
 * and scripting are separate passes, so a whole subtree exists before its scripts run. Since
 * scripts may jump, remove or replace things, the code holds references and checks again after
 * running one.
 */
#include "platform/display/clip.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/display/stage.h"

namespace platform {

namespace {
// Gives the label getters something lasting to return by reference when no label applies.
const std::string kNoLabel;
}

Clip::Clip(std::string name, int totalFrames)
    : Container(std::move(name)), totalFrames_(std::max(1, totalFrames)) {
    addFrameWork(1);  // a clip plays until told otherwise
}

void Clip::setPlaying(bool playing) {
    // The early return keeps the frame work count balanced: each real change adds or takes exactly
    // one.
    if (playing == playing_) return;
    playing_ = playing;
    addFrameWork(playing ? 1 : -1);
}

void Clip::setTotalFrames(int frames) {
    totalFrames_ = std::max(1, frames);
}

void Clip::addLabel(int frame, std::string label) {
    labels_[frame] = std::move(label);
}

void Clip::setFrameScript(int frame, Script script) {
    scripts_[frame] = std::move(script);
}

void Clip::place(int first, int last, Factory factory) {
    placements_.push_back({first, last, std::move(factory), {}, nullptr});
}

void Clip::placeChild(DisplayPtr child) {
    place(1, std::numeric_limits<int>::max(),
          [held = std::move(child)]() mutable { return std::exchange(held, nullptr); });
    // A clip already showing its first frame takes the child at once.
    if (entered_) {
        const std::vector<DisplayPtr> fresh = buildFrame(currentFrame_);
        runEntryScripts(fresh);
    }
}

void Clip::setFrameLooks(std::shared_ptr<const std::vector<Look>> looks) {
    frameLooks_ = std::move(looks);
    applyFrameLook();
}

void Clip::setFrameLooks(std::vector<Look> looks) {
    setFrameLooks(std::make_shared<const std::vector<Look>>(std::move(looks)));
}

void Clip::applyFrameLook() {
    if (!frameLooks_ || frameLooks_->empty()) return;
    // Frames beyond the last look keep showing it: with 3 looks, frame 5 gives index 3 and so the
    // third look.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(currentFrame_), frameLooks_->size());
    // The pointer aims at one look but shares ownership of the whole list, so the look stays valid
    // if the clip is given another list.
    shareLook(std::shared_ptr<const Look>(frameLooks_, &(*frameLooks_)[index - 1]));
}

const std::string& Clip::currentLabel() const {
    // A label holds until the next one. With labels on frames 1 and 10, frame 7 finds 10 as the
    // next label and steps back to that of frame 1; before the first label the result is empty.
    auto it = labels_.upper_bound(currentFrame_);
    if (it == labels_.begin()) return kNoLabel;
    return std::prev(it)->second;
}

const std::string& Clip::labelOfFrame(int frame) const {
    const auto it = labels_.find(frame);
    return it == labels_.end() ? kNoLabel : it->second;
}

int Clip::frameOfLabel(std::string_view label) const {
    for (const auto& [frame, name] : labels_)
        if (name == label) return frame;
    // Frames start at 1, so 0 can mean that no label matched. If a name is used twice, the lowest
    // frame wins.
    return 0;
}

void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    jumpTo(frame);
}

void Clip::gotoAndPlay(int frame) {
    // Set before the jump, so that a stop() in the target frame's script has the last word.
    setPlaying(true);
    jumpTo(frame);
}

bool Clip::gotoAndStop(std::string_view label) {
    const int frame = frameOfLabel(label);
    if (frame == 0) {
        logMissingLabel(label);
        return false;
    }
    gotoAndStop(frame);
    return true;
}

bool Clip::gotoAndPlay(std::string_view label) {
    const int frame = frameOfLabel(label);
    if (frame == 0) {
        logMissingLabel(label);
        return false;
    }
    gotoAndPlay(frame);
    return true;
}

void Clip::nextFrame() {
    setPlaying(false);
    if (currentFrame_ < totalFrames_) jumpTo(currentFrame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (currentFrame_ > 1) jumpTo(currentFrame_ - 1);
}

void Clip::advance() {
    if (!playing_ || !entered_) return;
    if (totalFrames_ == 1) return;
    // Past the last frame the timeline wraps round to frame 1.
    jumpTo(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : 1);
}

void Clip::enterFirstFrame() {
    if (entered_) return;
    // Keeps the clip alive if a script drops the last other reference to it.
    DisplayPtr keep = self();
    buildFrame(1);
    runScriptsFromFirstFrame();
}

void Clip::runScriptsFromFirstFrame() {
    // Builds were done by the parent; scripts run parent first, then children in depth order.
    entered_ = true;
    // Collected before the script runs, since the script may jump to a frame with other children.
    std::vector<DisplayPtr> placed;
    for (const auto& placement : placements_)
        if (auto instance = placement.instance.lock()) placed.push_back(std::move(instance));
    const auto script = scripts_.find(1);
    if (script != scripts_.end() && isLive()) {
        // Run from a copy, because a script may replace its own entry with setFrameScript while it
        // is running.
        const Script run = script->second;
        run();
    }
    runEntryScripts(placed);
}

void Clip::jumpTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    if (!entered_) {
        // A goto before the first frame was shown: take frame 1 first, as the timeline would.
        enterFirstFrame();
        if (!isLive()) return;
    }
    // A jump to the current frame does not rebuild it or run its script again. Out-of-range frames
    // were clamped above, so on a 12-frame clip a jump to 40 from frame 12 ends here.
    if (frame == currentFrame_) return;
    DisplayPtr keep = self();
    currentFrame_ = frame;
    applyFrameLook();
    const std::vector<DisplayPtr> fresh = buildFrame(frame);
    const auto script = scripts_.find(frame);
    if (script != scripts_.end() && isLive()) {
        const Script run = script->second;
        run();
    }
    runEntryScripts(fresh);
}

std::vector<DisplayPtr> Clip::buildFrame(int frame) {
    std::vector<DisplayPtr> fresh;
    // A placement from keptPlacementsEnd() on has nothing placed above it, so its object goes
    // on top without a search. Building a frame in placement order is then linear, and the
    // children's placement ranks are only worked out once an object must go between others.
    const std::size_t keptEnd = keptPlacementsEnd();
    std::vector<std::size_t> ranks;
    bool ranksKnown = false;
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        Placement& placement = placements_[i];
        const bool inSpan = frame >= placement.first && frame <= placement.last;
        DisplayObject* existing = placedChild(placement);
        if (!inSpan) {
            DisplayPtr removed;
            if (existing) {
                // Ranks run parallel to the child list, so a removal must be made in both.
                if (ranksKnown) std::erase(ranks, i);
                removed = removeChild(existing);
            }
            forgetInstance(placement);
            continue;
        }
        // A child whose span covers both the old and new frame is kept, along with its own state.
        if (existing) continue;
        DisplayPtr child = placement.factory ? placement.factory() : nullptr;
        if (!child) continue;
        placement.instance = child;
        placement.object = child.get();
        child->placedBy_ = this;
        child->placementIndex_ = i;
        const bool onTop = i >= keptEnd;
        // Once ranks are known, even a topmost child goes through insertPlaced, which keeps the
        // ranks in step.
        if (onTop && !ranksKnown) {
            addChild(child);
        } else {
            // A factory that changed this clip's children leaves the ranks behind.
            if (!ranksKnown || ranks.size() != numChildren()) ranks = placementRanks();
            ranksKnown = true;
            insertPlaced(child, i, onTop, ranks);
        }
        // Builds the nested clip's first frame now but leaves its scripts for runEntryScripts.
        if (Clip* clip = child->asClip()) clip->buildFrame(1);
        fresh.push_back(std::move(child));
    }
    return fresh;
}

DisplayObject* Clip::placedChild(const Placement& placement) const {
    // The raw pointer is used only while the weak reference shows the object still exists. A child
    // moved to another parent no longer counts as placed.
    if (!placement.object || placement.instance.expired()) return nullptr;
    return placement.object->parent() == this ? placement.object : nullptr;
}

void Clip::forgetInstance(Placement& placement) {
    if (!placement.object) return;
    placement.instance.reset();
    placement.object = nullptr;
}

std::size_t Clip::keptPlacementsEnd() const {
    for (std::size_t i = placements_.size(); i > 0; --i)
        if (placedChild(placements_[i - 1])) return i;
    return 0;
}

std::size_t Clip::placementRankOf(const DisplayObject& child) const {
    if (child.placedBy_ != this || child.placementIndex_ >= placements_.size()) return kNotPlaced;
    const std::size_t index = child.placementIndex_;
    // The index stored in the child may be out of date, so the placement must also point back at
    // this very child.
    return placedChild(placements_[index]) == &child ? index : kNotPlaced;
}

std::vector<std::size_t> Clip::placementRanks() const {
    std::vector<std::size_t> ranks;
    ranks.reserve(numChildren());
    for (const DisplayPtr& child : children()) ranks.push_back(placementRankOf(*child));
    return ranks;
}

void Clip::insertPlaced(const DisplayPtr& child, std::size_t placementIndex, bool onTop,
                        std::vector<std::size_t>& ranks) {
    // Above every child of a lower placement, below the first child of a higher one.
    const auto above =
        onTop ? ranks.end()
              : std::find_if(ranks.begin(), ranks.end(), [placementIndex](std::size_t rank) {
                    // Children without a placement are skipped. Inserting placement 1 into ranks
                    // {0, kNotPlaced, 2} picks index 2, giving {0, kNotPlaced, 1, 2}.
                    return rank != kNotPlaced && rank > placementIndex;
                });
    const auto index = static_cast<std::size_t>(above - ranks.begin());
    addChildAt(child, index);
    ranks.insert(above, placementIndex);
}

void Clip::runEntryScripts(const std::vector<DisplayPtr>& newChildren) {
    for (const DisplayPtr& child : newChildren) {
        // A script before this one may have jumped the timeline and removed the child.
        if (child->parent() != this || !isLive()) continue;
        // A child already entered, for instance by a goto from an earlier script, does not run its
        // first frame twice.
        if (Clip* clip = child->asClip(); clip && !clip->entered_) clip->runScriptsFromFirstFrame();
    }
}

void Clip::logMissingLabel(std::string_view label) const {
    // A clip that is not on a stage has no logger to reach, so the miss goes unreported.
    if (const Stage* root = stage())
        root->logger().log("clip '" + name() + "' has no label '" + std::string(label) + "'");
}

}  // namespace platform
