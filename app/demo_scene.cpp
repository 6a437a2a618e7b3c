/*
 * Builds a small interactive scene on the engine's stage. The constructor hangs the parts under
 * one root container and puts that on the stage last; afterwards all change comes through
 * callbacks, namely frame scripts, a repeating timer, tween completions and pointer listeners.
 * Several callbacks capture the scene itself, so it must stay at one address while they can still
 * run. The stage and the sound are held by reference and have to outlive it.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <string>

#include "platform/display/stage.h"

namespace app {

using namespace platform;

namespace {

constexpr std::uint32_t kBackdrop = 0x1E2A38;
constexpr std::uint32_t kInk = 0xE8EEF5;
constexpr std::uint32_t kMutedInk = 0x9FB0C3;
constexpr std::uint32_t kAccent = 0x3B82F6;
constexpr int kSpinnerFrames = 24;

std::shared_ptr<DisplayObject> shape(std::string name, Shape kind, Rect box, std::uint32_t fill) {
    auto object = std::make_shared<DisplayObject>(std::move(name));
    object->look().shape = kind;
    object->look().box = box;
    object->look().fill = Color::rgb(fill);
    return object;
}

std::shared_ptr<TextField> text(std::string name, Rect box, double size, std::uint32_t colour) {
    auto field = std::make_shared<TextField>(std::move(name), box);
    field->setFontSize(size);
    field->setColor(Color::rgb(colour));
    // Labels take no part in pointer handling, so only the shapes react to the mouse.
    field->setMouseEnabled(false);
    return field;
}

// Zero has its own wording and one is singular: 1 gives "Pressed 1 time", 2 gives "Pressed 2
// times".
std::string pressText(int presses) {
    if (presses == 0) return "Not pressed yet";
    return "Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
}

GlowFilter hoverGlow() {
    GlowFilter glow;
    glow.blurX = glow.blurY = 10;
    return glow;
}

}  // namespace

DemoScene::DemoScene(Engine& engine, Sound& sound)
    : stage_(engine.stage()),
      sound_(sound),
      timers_(engine.scheduler()),
      tweens_(engine.tweener()),
      root_(std::make_shared<Container>("demo")) {
    // The backdrop fills the stage and goes in first, so the parts added after it lie on top.
    root_->addChild(
        shape("backdrop", Shape::Rectangle, {0, 0, Stage::kWidth, Stage::kHeight}, kBackdrop));
    addTitle();
    addSpinner();
    addBouncer();
    addGlowCard();
    addButton();
    addSoundPads();
    stage_.addChild(root_);
}

// Detaching the root takes the whole scene off the stage in one step. The root_ member still holds
// the container here, so its children are freed only when the members go.
DemoScene::~DemoScene() {
    stage_.removeChild(root_.get());
}

// Centres the text within the given width, so a caption sits under its part when x + width / 2 is
// the part's middle: 50 + 160 / 2 = 130, the spinner's x.
void DemoScene::addCaption(std::string_view caption, double x, double y, double width) {
    auto field = text("caption", {0, 0, width, 24}, 14, kMutedInk);
    field->setAlign(TextAlign::Centre);
    field->setText(std::string(caption));
    field->setPosition(x, y);
    root_->addChild(field);
}

void DemoScene::addTitle() {
    auto title = text("title", {0, 0, 400, 40}, 26, kInk);
    title->setBold(true);
    title->setText("Platform demo");
    title->setPosition(20, 12);
    root_->addChild(title);
    clock_ = text("clock", {0, 0, 240, 24}, 15, kMutedInk);
    clock_->setAlign(TextAlign::Right);
    clock_->setText("Running for 0 s");
    clock_->setPosition(540, 20);
    root_->addChild(clock_);
    // Counts timer calls instead of reading a clock. The increment comes before the text is made,
    // so the first call, after 1000 ms, turns "0 s" into "1 s".
    timers_.every(1000,
                  [this] { clock_->setText("Running for " + std::to_string(++seconds_) + " s"); });
}

// A clip whose every frame shows the dot at another place around the ring, with a frame
// script that writes the frame number; it plays on its own and wraps around.
void DemoScene::addSpinner() {
    auto clip = std::make_shared<Clip>("spinner", kSpinnerFrames);
    clip->setPosition(130, 150);
    clip->place(1, kSpinnerFrames, [] {
        auto ring = shape("ring", Shape::Ellipse, {-56, -56, 112, 112}, 0x2C3E52);
        ring->look().outline = Color::rgb(0x4B6584);
        ring->look().outlineWidth = 3;
        return ring;
    });
    for (int frame = 1; frame <= kSpinnerFrames; ++frame) {
        clip->place(frame, frame, [frame] {
            // Each frame moves the dot on by 360 / 24 = 15 degrees, and the quarter turn taken off
            // puts frame 1 at the top. Frame 1 gives (0, -44) and frame 7, a quarter of the way
            // round, gives (44, 0).
            const double angle = 2 * M_PI * (frame - 1) / kSpinnerFrames - M_PI / 2;
            auto dot = shape("dot", Shape::Ellipse, {-10, -10, 20, 20}, 0x22D3EE);
            dot->setPosition(44 * std::cos(angle), 44 * std::sin(angle));
            return dot;
        });
    }
    // One placement spans all the frames, so the scripts below find a child named "frame"
    // whichever frame is showing.
    clip->place(1, kSpinnerFrames, [] {
        auto frameText = text("frame", {-40, -10, 80, 22}, 14, kInk);
        frameText->setAlign(TextAlign::Centre);
        return frameText;
    });
    // The clip owns its scripts, so they may hold on to it by a plain pointer.
    Clip* raw = clip.get();
    for (int frame = 1; frame <= kSpinnerFrames; ++frame)
        clip->setFrameScript(frame, [raw, frame] {
            if (DisplayObject* frameText = raw->childByName("frame"))
                frameText->asTextField()->setText("frame " + std::to_string(frame));
        });
    root_->addChild(clip);
    clip->enterFirstFrame();
    addCaption("a playing clip", 50, 215, 160);
}

void DemoScene::addBouncer() {
    root_->addChild(shape("track", Shape::RoundedRectangle, {270, 186, 260, 8}, 0x2C3E52));
    ball_ = shape("ball", Shape::Ellipse, {-18, -18, 36, 36}, 0xF472B6);
    // The ball is drawn around its own centre with radius 18, so y = 168 rests it on the track's
    // top edge at 186. Its travel from x = 290 to 510 keeps it within the track, which runs from
    // 270 to 530.
    ball_->setPosition(290, 168);
    root_->addChild(ball_);
    addCaption("a tween", 320, 215, 160);
    bounce(true);
}

// Sends the ball to one end, and on completion calls itself for the other, so the motion repeats
// with no loop or timer. The way out takes 1100 ms with a bounce, the way back 700 ms. ball_ must
// be set before the first call.
void DemoScene::bounce(bool outwards) {
    TweenSpec spec;
    spec.duration = outwards ? 1100 : 700;
    spec.easing = outwards ? Easing::BounceOut : Easing::QuadOut;
    spec.to = {{TweenProperty::X, outwards ? 510.0 : 290.0}};
    spec.onComplete = [this, outwards] { bounce(!outwards); };
    tweens_.to(ball_, std::move(spec));
}

void DemoScene::addGlowCard() {
    auto card = shape("card", Shape::RoundedRectangle, {0, 0, 200, 120}, 0xF59E0B);
    card->look().cornerRadius = 14;
    card->look().caption = "Hover me";
    card->look().captionSize = 20;
    card->look().captionColor = Color::rgb(0x1F2937);
    card->setPosition(570, 80);
    // The listeners are kept by the card itself, so capturing the shared_ptr would make the card
    // hold itself alive; a plain pointer avoids that cycle.
    auto* raw = card.get();
    card->addListener(EventType::PointerOver, "glow",
                      [raw](const Event&) { raw->setFilters({hoverGlow()}); });
    card->addListener(EventType::PointerOut, "glow", [raw](const Event&) { raw->setFilters({}); });
    root_->addChild(card);
    addCaption("a glow on hover", 590, 215, 160);
}

void DemoScene::addButton() {
    // The box is centred on the origin, so scaling the button on a press shrinks it towards its
    // middle rather than towards a corner.
    auto button = shape("press_btn", Shape::RoundedRectangle, {-100, -30, 200, 60}, kAccent);
    button->look().cornerRadius = 12;
    button->look().caption = "Press me";
    button->look().captionSize = 22;
    button->look().captionColor = Color::rgb(0xFFFFFF);
    button->look().outline = Color::rgb(0x93C5FD);
    button->look().outlineWidth = 2;
    button->setPosition(400, 290);
    button->setHandCursor(true);
    auto* raw = button.get();
    const auto pressedLook = [raw](double scale) {
        raw->setScaleX(scale);
        raw->setScaleY(scale);
    };
    button->addListener(EventType::Press, "sink",
                        [pressedLook](const Event&) { pressedLook(0.93); });
    button->addListener(EventType::Release, "rise",
                        [pressedLook](const Event&) { pressedLook(1); });
    // A pointer that leaves while pressed may be released elsewhere, so leaving restores the full
    // size as well.
    button->addListener(EventType::PointerOut, "rise",
                        [pressedLook](const Event&) { pressedLook(1); });
    button->addListener(EventType::Click, "count", [this](const Event&) {
        sound_.play("button");
        pressCount_->setText(pressText(++presses_));
    });
    root_->addChild(button);
    pressCount_ = text("press_count", {0, 0, 300, 24}, 15, kInk);
    pressCount_->setAlign(TextAlign::Centre);
    pressCount_->setText(pressText(0));
    pressCount_->setPosition(250, 328);
    root_->addChild(pressCount_);
}

void DemoScene::addSoundPads() {
    addCaption("the library sounds", 320, 368, 160);
    constexpr double kWidth = 96, kGap = 12;
    // Centres the row: n pads have n - 1 gaps between them, so five would take 5 * 96 + 4 * 12 =
    // 528, and half of the remaining stage width goes on the left. The local kWidth is a pad's
    // width, not the stage's.
    const double left =
        (Stage::kWidth - kLibrarySounds.size() * kWidth - (kLibrarySounds.size() - 1) * kGap) / 2;
    for (std::size_t i = 0; i < kLibrarySounds.size(); ++i) {
        const std::string name(kLibrarySounds[i]);
        auto pad = shape("sound_" + name, Shape::RoundedRectangle, {0, 0, kWidth, 44}, 0x334155);
        pad->look().caption = name;
        pad->look().captionColor = Color::rgb(kInk);
        pad->look().outline = Color::rgb(0x64748B);
        pad->look().outlineWidth = 1.5;
        pad->setPosition(left + i * (kWidth + kGap), 400);
        pad->setHandCursor(true);
        // The name is captured by value because the loop's string is gone by the time of a click.
        pad->addListener(EventType::Click, "play",
                         [this, name](const Event&) { sound_.play(name); });
        root_->addChild(pad);
    }
}

}  // namespace app
