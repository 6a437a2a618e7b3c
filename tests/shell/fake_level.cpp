#include "fake_level.h"

#include "platform/display/stage.h"

namespace shell::testing {

namespace {

std::shared_ptr<platform::Clip> makeTimeline(const std::string& name) {
    auto timeline = std::make_shared<platform::Clip>(name, 3);
    timeline->look().shape = platform::Shape::Rectangle;
    timeline->look().box = {0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    // The piece is present on all three frames, so it is already there when the script of frame 1
    // looks it up. Its box is centred on its position and covers 380 to 420 across.
    timeline->place(1, 3, [] {
        auto piece = std::make_shared<platform::DisplayObject>("piece");
        piece->look().shape = platform::Shape::Ellipse;
        piece->look().box = {-20, -20, 40, 40};
        piece->setPosition(400, 300);
        return piece;
    });
    return timeline;
}

}  // namespace

// The probe is held by reference and the destructor writes to it, so it must outlive the level.
// The cast is sound because makeTimeline always makes the root a Clip.
FakeLevel::FakeLevel(const LevelServices& services, const std::string& name, LevelProbe& probe,
                     bool inputOff)
    : LevelHandle(services, makeTimeline(name)),
      probe_(probe),
      timeline_(std::static_pointer_cast<platform::Clip>(root())) {
    ++probe_.live;
    timeline_->setFrameScript(1, [this] { start(); });
    for (int frame : {2, 3}) {
        timeline_->setFrameScript(frame, [this] {
            ++counter_;
            ++probe_.clipFrames;
        });
    }
    timeline_->addListener(platform::EventType::Press, "press", [this](const platform::Event&) {
        ++counter_;
        ++probe_.rootPresses;
    });
    // Two separate switches: one for the timeline itself, one for what stands on it.
    if (inputOff) {
        timeline_->setMouseEnabled(false);
        timeline_->setMouseChildren(false);
    }
}

void FakeLevel::start() {
    // The timeline wraps to frame 1 as it plays; the level starts once.
    if (started_) return;
    started_ = true;
    ++probe_.firstFrames;
    // Both timers add to timerRuns, so that count doesn't tell them apart.
    timers().every(kRepeat, [this] {
        ++counter_;
        ++probe_.timerRuns;
    });
    timers().after(kDelay, [this] {
        ++counter_;
        ++probe_.timerRuns;
    });
    platform::DisplayObject* piece = timeline_->childByName("piece");
    platform::TweenRequest move;
    move.duration = kTweenTime;
    move.to = {{platform::TweenProperty::X, 700}};
    move.onComplete = [this] {
        ++counter_;
        ++probe_.tweenCompletions;
    };
    tweens().to(piece->self(), std::move(move));
    // One handler serves all five event types. EnterFrame is among them, so stageEvents rises even
    // when the pointer is idle.
    const auto count = [this](const platform::Event&) {
        ++counter_;
        ++probe_.stageEvents;
    };
    for (platform::EventType type :
         {platform::EventType::Press, platform::EventType::Release,
          platform::EventType::PointerMove, platform::EventType::PointerLeftStage,
          platform::EventType::EnterFrame})
        listenOnStage(type, "count", count);
    services().engine.stage().startDrag(*piece);
    services().sound.play("click");
}

LevelLoad FakeLevelFactory::load(const LevelRequest& request, const LevelServices& services) {
    // Recorded before the error check, so a failed load appears among the requests but not in
    // built.
    probe.requests.push_back(request.name);
    probe.folders.push_back(request.assetFolder);
    if (error) return *error;
    ++probe.built;
    return std::make_unique<FakeLevel>(services, request.name, probe, inputOff);
}

}  // namespace shell::testing
