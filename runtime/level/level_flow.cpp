/*
 * Leads the level from title and instructions through set-up and play to the end screen and round
 * again. Each enter method stops the timeline and then prepares its scene, partly on a 1 ms timer.
 * Title, instructions and end screen use the level's timers, while set-up and play use play_,
 * which is replaced for each new play. The stage handlers added by Main capture this object, so
 * the level end, shutDown and the destructor all take them off again.
 */
#include "runtime/level/level_flow.h"

#include "platform/display/text_field.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/level_clock.h"
#include "runtime/level/pause_and_mute.h"
#include "runtime/level/room_navigation.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/level/stage_pointer.h"
#include "runtime/state/score.h"

namespace runtime {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;

namespace {

// removeStageHandlers pairs each index with an event type, so this order and the names must match
// what addStageHandlers registers.
const char* const kStageHandlers[] = {"stag_press_fun", "reles_fun", "leave_fun", "eve_fun"};

// Accepts null so that callers can pass a lookup result straight in; an object the scene lacks is
// simply not wired.
void onPress(DisplayObject* object, const char* key, std::function<void()> handler) {
    if (object)
        object->addListener(EventType::Press, key, [h = std::move(handler)](const Event&) { h(); });
}

void onClick(DisplayObject* object, const char* key, std::function<void()> handler) {
    if (object)
        object->addListener(EventType::Click, key, [h = std::move(handler)](const Event&) { h(); });
}

void setHandCursor(DisplayObject* object) {
    if (object) object->setHandCursor(true);
}

}  // namespace

LevelFlow::LevelFlow(SceneTimeline& level) : level_(level) {}

LevelFlow::~LevelFlow() {
    removeStageHandlers();
}

// Dropping the old scope ends the timers of the previous play, so none of them can fire into the
// new one.
void LevelFlow::newPlay() {
    play_ = std::make_unique<platform::TimerScope>(level_.context().scheduler);
}

void LevelFlow::enterTitle() {
    level_.stop();
    level_.pauseAndMute().soundOn();
    level_.timers().after(1, [this] { startBgFun(); });
}

void LevelFlow::startBgFun() {
    onPress(level_.instance("playbtn"), "goto_play", [this] { goto_play(); });
    onPress(level_.instance("moregames"), "goto_links", [this] { goto_links(); });
}

void LevelFlow::goto_play() {
    if (level_.traits().playButtonSound) level_.playSound("button");
    // Removed before the jump so that a second press cannot start it again.
    if (DisplayObject* play = level_.instance("playbtn"))
        play->removeListener(EventType::Press, "goto_play");
    level_.gotoAndStop("init");
}

void LevelFlow::goto_links() {
    level_.context().device.openUrl(level_.context().storeLink);
}

void LevelFlow::enterInstructions() {
    level_.stop();
    level_.timers().after(1, [this] { instBgFun(); });
}

void LevelFlow::instBgFun() {
    if (level_.traits().handCursorOnFlowButtons) setHandCursor(level_.instance("nextbtn"));
    onPress(level_.instance("nextbtn"), "goto_nexts", [this] { goto_nexts(); });
}

void LevelFlow::goto_nexts() {
    level_.playSound("button");
    if (DisplayObject* next = level_.instance("nextbtn"))
        next->removeListener(EventType::Press, "goto_nexts");
    goToFlowScene("init");
}

void LevelFlow::goToFlowScene(const char* label) {
    if (level_.traits().flowButtonsFade)
        level_.goto_fun(label);
    else
        level_.gotoAndStop(label);
}

void LevelFlow::buildGlow() {
    platform::GlowFilter glow;
    glow.color = platform::Color::rgb(0xFFFFFF);
    glow.alpha = 1;
    glow.quality = 1;
    glow.blurX = glow.blurY = level_.traits().glowBlur;
    glow.strength = level_.traits().glowStrength;
    level_.bar().glowArr = {glow};
}

void LevelFlow::resetBarFields() {
    level_.drag().release();
    // Also rearms gover_fun, which does nothing while this is set.
    gameEnd_ = false;
    level_.bar().reset();
}

// newPlay comes first because Init starts the clock on play_ and the timers below need it. The
// clock is reset before Init can start it, and the first scene is shown only when the fields are
// clean.
void LevelFlow::enterSetup() {
    level_.stop();
    newPlay();
    level_.pointer().reset();
    level_.clock().reset();
    level_.navigation().resetFields();
    level_.windows().reset();
    if (level_.traits().initAtSetup) Init();
    buildGlow();
    resetBarFields();
    play_->after(1, [this] { Main(); });
    showFirstScene();
}

// Shown later, p1 comes 1 ms on, on a timer due with Main's and after it.
void LevelFlow::showFirstScene() {
    if (level_.traits().firstSceneAfterMain)
        play_->after(1, [this] { level_.gotoAndStop("p1"); });
    else
        level_.gotoAndStop("p1");
}

void LevelFlow::wireOptions() {
    onPress(level_.instance("walkBg.mute"), "mute_fun", [this] { level_.mute_fun(); });
    onClick(level_.instance("walkthrough"), "goto_walk_fun", [this] { level_.goto_walk_fun(); });
    onClick(level_.instance("walkBg.pauseBtn"), "pause_fun", [this] { level_.pause_fun(); });
    onClick(level_.instance("pauseMc.btn"), "pause_fun", [this] { level_.pause_fun(); });
}

// Runs once per play, from enterSetup or from Main depending on initAtSetup, and needs play_ to
// exist for the clock.
void LevelFlow::Init() {
    if (level_.traits().initHidesRoomControls)
        for (const char* control : {"back_btn", "left_btn", "right_btn"})
            if (DisplayObject* object = level_.instance(control)) object->setVisible(false);
    if (DisplayObject* overlay = level_.instance("pauseMc")) overlay->setVisible(false);
    level_.pauseAndMute().showSoundStatus();
    level_.clock().start(*play_);
    level_.navigation().wireControls();
    wireOptions();
}

void LevelFlow::Main() {
    if (!level_.traits().initAtSetup) Init();
    level_.bar().wireArrows();
    if (level_.traits().pointerZones)
        if (DisplayObject* hand = level_.instance("hand")) hand->setVisible(false);
    addStageHandlers();
}

void LevelFlow::addStageHandlers() {
    // The stage is remembered so that the handlers come off the same one they were put on, even if
    // the level has left it by then.
    stage_ = level_.stage();
    if (!stage_) return;
    stage_->addListener(EventType::Press, level_.stageKey("stag_press_fun"),
                        [this](const Event& e) { level_.pointer().stag_press_fun(e); });
    stage_->addListener(EventType::Release, level_.stageKey("reles_fun"),
                        [this](const Event& e) { level_.reles_fun(&e); });
    stage_->addListener(EventType::PointerLeftStage, level_.stageKey("leave_fun"),
                        [this](const Event&) { level_.leave_fun(); });
    stage_->addListener(EventType::EnterFrame, level_.stageKey("eve_fun"),
                        [this](const Event&) { level_.eve_fun(); });
}

// Harmless to repeat: clearing stage_ turns a second call, such as the destructor's after a level
// end, into a no-op.
void LevelFlow::removeStageHandlers() {
    if (!stage_) return;
    stage_->removeListener(EventType::Press, level_.stageKey(kStageHandlers[0]));
    stage_->removeListener(EventType::Release, level_.stageKey(kStageHandlers[1]));
    stage_->removeListener(EventType::PointerLeftStage, level_.stageKey(kStageHandlers[2]));
    stage_->removeListener(EventType::EnterFrame, level_.stageKey(kStageHandlers[3]));
    stage_ = nullptr;
}

// Stops the drag only if the stage is dragging this very item. It needs stage_, so it has to run
// before removeStageHandlers clears it.
void LevelFlow::stopDragOfHeldItem() {
    const platform::DisplayPtr held = level_.drag().tempMc();
    if (stage_ && held && stage_->dragged() == held.get()) stage_->stopDrag();
}

void LevelFlow::shutDown() {
    stopDragOfHeldItem();
    removeStageHandlers();
    // From here on afterInPlay takes no more callbacks, and those still waiting end with the
    // scope.
    play_.reset();
}

void LevelFlow::scheduleLevelEnd(platform::Millis delayMs) {
    afterInPlay(delayMs, [this] { gover_fun(); });
}

platform::TimerHandle LevelFlow::afterInPlay(platform::Millis delay,
                                             std::function<void()> callback) {
    // Outside a play the callback is dropped and the handle is empty. Within one, the callback is
    // bound to that play, so a delayed level end cannot reach the next.
    if (!play_) return {};
    return play_->after(delay, std::move(callback));
}

void LevelFlow::gover_fun() {
    // Several ends may be scheduled; the first to arrive counts and later ones change nothing.
    if (gameEnd_) return;
    level_.stopAllSounds();
    if (play_) level_.clock().stop(*play_);
    // Stored as a variable because the end screen reads the score from there, not from the clock.
    level_.Var().setNumber("gameScore",
                           static_cast<double>(scoreForSeconds(level_.clock().timeCount())));
    level_.mouse_enable_fun();
    gameEnd_ = true;
    removeAllFun();
    if (level_.traits().levelEndFades)
        level_.goto_fun("gover");
    else
        level_.gotoAndStop("gover");
}

void LevelFlow::removeAllFun() {
    stopDragOfHeldItem();
    removeStageHandlers();
    level_.bar().removeAllItems();
}

void LevelFlow::enterEnd() {
    level_.stop();
    level_.stopAllSounds();
    // Wired at once or 1 ms after entry; the trait changes only the moment, not what is wired.
    if (level_.traits().endScreenWiredAtOnce)
        goverBgFun();
    else
        level_.timers().after(1, [this] { goverBgFun(); });
}

void LevelFlow::goverBgFun() {
    if (DisplayObject* score = level_.instance("score_txt"))
        if (platform::TextField* text = score->asTextField())
            text->setText(formatNumber(level_.Var().number("gameScore")));
    DisplayObject* again = level_.instance("playAgain");
    DisplayObject* more = level_.instance("moregames");
    if (level_.traits().handCursorOnFlowButtons) {
        setHandCursor(again);
        setHandCursor(more);
    }
    onPress(again, "goto_again", [this] { goto_again(); });
    // The same handler listens for a click or a press, unlike the title screen, where it is always
    // a press.
    if (level_.traits().moreGamesOnClick)
        onClick(more, "goto_links", [this] { goto_links(); });
    else
        onPress(more, "goto_links", [this] { goto_links(); });
}

void LevelFlow::goto_again() {
    level_.playSound("button");
    if (DisplayObject* again = level_.instance("playAgain"))
        again->removeListener(EventType::Press, "goto_again");
    // The variables are cleared only now, since the end screen still needed gameScore.
    level_.Var().resetVar();
    // Ends what is left of the finished play before the start scene; enterSetup creates a fresh
    // scope again.
    newPlay();
    goToFlowScene("start");
}

}  // namespace runtime
