/*
 * Feeds hand-made SDL events to a real host and checks what the stage, the device listeners and
 * the window make of them. Each test opens its own host with a backdrop over the whole stage that
 * records where presses land. Most events go straight to handleEvent, which keeps their order
 * fixed; only resizing goes through SDL's queue. Window positions must come out in stage units,
 * 800 by 480, whatever the size of the window.
 */
#include "platform/host/sdl_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets";

// The device id defaults to 0, an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
// derived from a touch. Fields not set here are zero.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

class SdlHostTest : public ::testing::Test {
protected:
    SdlHostTest() {
        SdlHostOptions options;
        options.assetDir = kAssets;
        std::string error;
        host = SdlHost::open(log, options, error);
        // A constructor cannot use the ASSERT macros, because they return from the function.
        EXPECT_TRUE(host) << error;
        auto backdrop = std::make_shared<DisplayObject>("backdrop");
        backdrop->look().shape = Shape::Rectangle;
        // Covers the whole stage, so a press anywhere hits it unless something lies above or takes
        // the press first.
        backdrop->look().box = {0, 0, Stage::kWidth, Stage::kHeight};
        backdrop->addListener(EventType::Press, "probe",
                              [this](const Event& e) { presses.push_back(e.stagePoint); });
        stage().addChild(backdrop);
    }
    ~SdlHostTest() override {
        // The host has to let go of its window before SDL shuts down, so it is not left to the
        // member's own destruction, which comes after this body.
        host.reset();
        SDL_Quit();
    }

    Stage& stage() { return host->stage(); }
    void pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) host->handleEvent(event);
    }
    // SDL reports the new size through its queue, so the queue is emptied to let the host react
    // before a test goes on.
    void resizeTo(int width, int height) {
        SDL_SetWindowSize(host->window(), width, height);
        pumpEvents();
    }

    RecordingLogger log;
    std::unique_ptr<SdlHost> host;
    std::vector<Point> presses;
};

struct WindowCase {
    int width;
    int height;
    int windowX;
    int windowY;
    Point stagePoint;
};

// Each position is scaled by stage size over window size, and fractions are kept: 1279 * 800 /
// 1280 = 799.375. In the 400 by 240 window, 100,60 becomes 200,120.
TEST_F(SdlHostTest, PointerPositionsGoThroughTheExactFit) {
    const WindowCase cases[] = {
        {1280, 768, 640, 384, {400, 240}}, {1280, 768, 1279, 0, {799.375, 0}},
        {800, 480, 123, 456, {123, 456}},  {400, 240, 100, 60, {200, 120}},
        {1600, 960, 400, 720, {200, 360}},
    };
    for (const WindowCase& c : cases) {
        resizeTo(c.width, c.height);
        // Cleared on each round so that the count of one below is this round's press.
        presses.clear();
        host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, c.windowX, c.windowY));
        // Lifts the button again, so the next round starts with a fresh press.
        host->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, c.windowX, c.windowY));
        ASSERT_EQ(presses.size(), 1u) << c.width << "x" << c.height;
        EXPECT_NEAR(presses[0].x, c.stagePoint.x, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(presses[0].y, c.stagePoint.y, 1e-9) << c.width << "x" << c.height;
    }
}

struct ResizeCase {
    PixelSize asked;
    PixelSize kept;
};

// The sizes build on one another, each request starting from what the last one left. After 1500 by
// 900, asking for 1500 by 600 changes only the height, so the width becomes 600 * 5 / 3 = 1000.
// For 590 high the exact width is 983.33, kept as 983.
TEST_F(SdlHostTest, TheWindowKeepsTheStageAspectWhenResized) {
    const ResizeCase cases[] = {
        {{1500, 768}, {1500, 900}},  // wider: the height follows
        {{1500, 600}, {1000, 600}},  // much lower: the width follows
        {{1000, 600}, {1000, 600}},  // already 5:3
        {{1001, 590}, {983, 590}},
    };
    for (const ResizeCase& c : cases) {
        resizeTo(c.asked.width, c.asked.height);
        int width = 0, height = 0;
        SDL_GetWindowSize(host->window(), &width, &height);
        EXPECT_EQ((PixelSize{width, height}), c.kept)
            << "asked " << c.asked.width << "x" << c.asked.height << ", got " << width << "x"
            << height;
    }
}

TEST_F(SdlHostTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    // Half of 800 across and a quarter of 480 down give the stage point 400,120.
    host->handleEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    host->handleEvent(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0].x, 400, 1e-3);
    EXPECT_NEAR(presses[0].y, 120, 1e-3);
    // The pointer belongs to finger 7 until that finger lifts, so the release of finger 8 must
    // change nothing.
    host->handleEvent(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    EXPECT_TRUE(stage().isPointerDown()) << "the second finger does not lift the pointer";
    host->handleEvent(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    EXPECT_FALSE(stage().isPointerDown());
    // A mouse event SDL makes up from a touch would press a second time.
    host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(SdlHostTest, LeavingTheWindowIsThePointerLeavingTheStage) {
    int left = 0;
    stage().addListener(EventType::PointerLeftStage, "probe", [&](const Event&) { ++left; });
    // The pointer has to be inside first, or there would be nothing to leave.
    host->handleEvent(mouseMotion(100, 100));
    EXPECT_TRUE(stage().pointerInside());
    host->handleEvent(windowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(stage().pointerInside());
}

struct ActivationCase {
    std::vector<Uint8> windowEvents;
    std::vector<AppEvent> expected;
};

// A host starts out active, so gaining focus first reports nothing. Minimising followed by focus
// loss is one change, not two, and restoring followed by focus gain is likewise reported once.
TEST_F(SdlHostTest, MinimisingAndFocusLossDeactivateOncePerChange) {
    const ActivationCase cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, {AppEvent::Deactivated}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, {AppEvent::Deactivated}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {AppEvent::Deactivated, AppEvent::Activated}},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST},
         {AppEvent::Deactivated, AppEvent::Activated, AppEvent::Deactivated}},
    };
    int round = 0;
    for (const ActivationCase& c : cases) {
        // Activation state carries over from event to event, so each case opens a new host. The
        // old one goes first, before SDL is shut down beneath it.
        host.reset();
        SDL_Quit();
        std::string error;
        SdlHostOptions options;
        options.assetDir = kAssets;
        host = SdlHost::open(log, options, error);
        ASSERT_TRUE(host) << error;
        std::vector<AppEvent> seen;
        host->device().addAppListener(AppEvent::Activated, "probe",
                                      [&] { seen.push_back(AppEvent::Activated); });
        host->device().addAppListener(AppEvent::Deactivated, "probe",
                                      [&] { seen.push_back(AppEvent::Deactivated); });
        for (const Uint8 kind : c.windowEvents) host->handleEvent(windowEvent(kind));
        EXPECT_EQ(seen, c.expected) << "case " << round++;
    }
}

TEST_F(SdlHostTest, TheHandCursorShowsOverObjectsThatAskForIt) {
    auto button = std::make_shared<DisplayObject>("button");
    button->look().shape = Shape::Rectangle;
    button->look().box = {0, 0, 100, 100};
    button->setHandCursor(true);
    // Added after the backdrop, so it lies above it and is the object found under the pointer.
    stage().addChild(button);
    host->handleEvent(mouseMotion(80, 80));  // stage (50, 50) at 1280 x 768
    EXPECT_TRUE(host->showsHandCursor());
    // This is stage point 250,250, outside the button, where the backdrop does not ask for the
    // hand.
    host->handleEvent(mouseMotion(400, 400));
    EXPECT_FALSE(host->showsHandCursor());
}

TEST_F(SdlHostTest, ClosingTheWindowQuits) {
    // Closing only raises a flag; the host object stays usable and can still be asked.
    EXPECT_FALSE(host->quitRequested());
    host->handleEvent(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(host->quitRequested());
}

TEST_F(SdlHostTest, AShownInterstitialTakesThePressAndCloses) {
    bool interstitial = true;
    int dismissed = 0;
    // The host asks the first callback what to show and calls the second when the interstitial is
    // dismissed. The test's flag links them, so a dismissal makes the next answer empty.
    host->setAds(
        [&] {
            return interstitial ? AdView{std::nullopt, "unit"} : AdView{};
        },
        [&] {
            ++dismissed;
            interstitial = false;
        });
    host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    host->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    // Press and release together dismiss once, and neither gives the backdrop a press.
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(presses.empty());
    // With the interstitial gone, the same press at the same place reaches the stage.
    host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_EQ(presses.size(), 1u);
}

}  // namespace
}  // namespace platform
