#include "runtime/level/level_flow.h"

#include "platform/display/text_field.h"
#include "runtime/level/inventory_bar.h"
#include "runtime/level/room_navigation.h"
#include "runtime/level/scene_timeline.h"
#include "runtime/level/stage_pointer.h"
#include "runtime/state/score.h"

namespace runtime {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;

namespace {

const char* const kStageHandlers[] = {"stag_press_fun", "reles_fun", "leave_fun", "eve_fun"};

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

void LevelFlow::newPlay() {
    play_ = std::make_unique<platform::TimerScope>(level_.context().scheduler);
}

void LevelFlow::enterTitle() {
    level_.stop();
    level_.soundStatus = 1;
    level_.timers().after(1, [this] { startBgFun(); });
}

void LevelFlow::startBgFun() {
    onPress(level_.instance("playbtn"), "goto_play", [this] { goto_play(); });
    onPress(level_.instance("moregames"), "goto_links", [this] { goto_links(); });
}

void LevelFlow::goto_play() {
    if (level_.variant() == Variant::ArrowList) level_.playSound("button");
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
    if (level_.variant() == Variant::TabBar) setHandCursor(level_.instance("nextbtn"));
    onPress(level_.instance("nextbtn"), "goto_nexts", [this] { goto_nexts(); });
}

void LevelFlow::goto_nexts() {
    level_.playSound("button");
    if (DisplayObject* next = level_.instance("nextbtn"))
        next->removeListener(EventType::Press, "goto_nexts");
    if (level_.variant() == Variant::Arrow)
        level_.gotoAndStop("init");
    else
        level_.goto_fun("init");
}

void LevelFlow::buildGlow() {
    platform::GlowFilter glow;
    glow.color = platform::Color::rgb(0xFFFFFF);
    glow.alpha = 1;
    glow.quality = 1;
    const bool arrow = level_.variant() == Variant::Arrow;
    glow.blurX = glow.blurY = arrow ? 5 : 7;
    glow.strength = arrow ? 2 : 3;
    level_.bar().glowArr = {glow};
}

void LevelFlow::resetBarFields() {
    level_.draged = false;
    level_.tempMc.reset();
    level_.gameEnd = false;
    level_.bar().reset();
}

void LevelFlow::enterSetup() {
    level_.stop();
    newPlay();
    level_.pointer().reset();
    level_.timeCount = 0;
    level_.navigation().resetFields();
    switch (level_.variant()) {
        case Variant::Arrow:
            level_.window = false;
            buildGlow();
            resetBarFields();
            play_->after(1, [this] { Main(); });
            level_.gotoAndStop("p1");
            return;
        case Variant::TabBar:
        case Variant::TabBarViewLists:
            if (level_.variant() == Variant::TabBarViewLists) level_.window1 = false;
            buildGlow();
            resetBarFields();
            play_->after(1, [this] { Main(); });
            play_->after(1, [this] { level_.gotoAndStop("p1"); });
            return;
        case Variant::ArrowList:
            level_.min.clear();
            level_.sec.clear();
            Init();
            onPress(level_.instance("walkBg.mute"), "mute_fun", [this] { level_.mute_fun(); });
            buildGlow();
            resetBarFields();
            play_->after(1, [this] { Main(); });
            level_.gotoAndStop("p1");
            return;
    }
}

void LevelFlow::startClock() {
    level_.timerInt = play_->every(1000, [this] { level_.timer_fun(); });
}

void LevelFlow::wireOptions() {
    onPress(level_.instance("walkBg.mute"), "mute_fun", [this] { level_.mute_fun(); });
    onClick(level_.instance("walkthrough"), "goto_walk_fun", [this] { level_.goto_walk_fun(); });
    onClick(level_.instance("walkBg.pauseBtn"), "pause_fun", [this] { level_.pause_fun(); });
    onClick(level_.instance("pauseMc.btn"), "pause_fun", [this] { level_.pause_fun(); });
}

void LevelFlow::Init() {
    if (level_.variant() == Variant::ArrowList)
        for (const char* control : {"back_btn", "left_btn", "right_btn"})
            if (DisplayObject* object = level_.instance(control)) object->setVisible(false);
    if (DisplayObject* overlay = level_.instance("pauseMc")) overlay->setVisible(false);
    if (platform::Clip* mute = level_.clipInstance("walkBg.mute"))
        mute->gotoAndStop(level_.soundStatus == 1 ? 1 : 2);
    startClock();
    level_.navigation().wireControls();
    wireOptions();
}

void LevelFlow::Main() {
    if (level_.variant() != Variant::ArrowList) Init();
    level_.bar().wireArrows();
    if (level_.tabBarVariant())
        if (DisplayObject* hand = level_.instance("hand")) hand->setVisible(false);
    addStageHandlers();
}

void LevelFlow::addStageHandlers() {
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

void LevelFlow::removeStageHandlers() {
    if (!stage_) return;
    stage_->removeListener(EventType::Press, level_.stageKey(kStageHandlers[0]));
    stage_->removeListener(EventType::Release, level_.stageKey(kStageHandlers[1]));
    stage_->removeListener(EventType::PointerLeftStage, level_.stageKey(kStageHandlers[2]));
    stage_->removeListener(EventType::EnterFrame, level_.stageKey(kStageHandlers[3]));
    stage_ = nullptr;
}

void LevelFlow::stopDragOfHeldItem() {
    const platform::DisplayPtr held = level_.tempMc.lock();
    if (stage_ && held && stage_->dragged() == held.get()) stage_->stopDrag();
}

void LevelFlow::shutDown() {
    stopDragOfHeldItem();
    removeStageHandlers();
    play_.reset();
}

platform::TimerHandle LevelFlow::afterInPlay(platform::Millis delay,
                                             std::function<void()> callback) {
    if (!play_) return {};
    return play_->after(delay, std::move(callback));
}

void LevelFlow::cancelInPlay(platform::TimerHandle timer) {
    if (play_) play_->cancel(timer);
}

void LevelFlow::scheduleLevelEnd(platform::Millis delayMs) {
    if (!play_) return;
    play_->after(delayMs, [this] { gover_fun(); });
}

void LevelFlow::gover_fun() {
    if (level_.gameEnd) return;
    level_.stopAllSounds();
    if (play_) play_->cancel(level_.timerInt);
    level_.Var().setNumber("gameScore", static_cast<double>(scoreForSeconds(level_.timeCount)));
    level_.mouse_enable_fun();
    level_.gameEnd = true;
    removeAllFun();
    if (level_.tabBarVariant())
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
    if (level_.variant() == Variant::ArrowList)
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
    if (level_.variant() == Variant::TabBar) {
        setHandCursor(again);
        setHandCursor(more);
    }
    onPress(again, "goto_again", [this] { goto_again(); });
    if (level_.variant() == Variant::Arrow)
        onClick(more, "goto_links", [this] { goto_links(); });
    else
        onPress(more, "goto_links", [this] { goto_links(); });
}

void LevelFlow::goto_again() {
    level_.playSound("button");
    if (DisplayObject* again = level_.instance("playAgain"))
        again->removeListener(EventType::Press, "goto_again");
    level_.Var().resetVar();
    newPlay();
    if (level_.variant() == Variant::Arrow)
        level_.gotoAndStop("start");
    else
        level_.goto_fun("start");
}

}  // namespace runtime
