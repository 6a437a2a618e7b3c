#include "platform/host/sdl_host.h"

#include <algorithm>
#include <cstring>

#include "platform/host/sdl_frame_clock.h"
#include "platform/host/sdl_heap_policy.h"
#include "platform/host/sdl_window_size.h"

namespace platform {

namespace {

// SDL's dummy and off-screen drivers have no accelerated renderer to give.
bool softwareOnly() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

SdlPtr<SDL_Renderer> createRenderer(SDL_Window* window) {
    if (!softwareOnly())
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, 0))
            return SdlPtr<SDL_Renderer>(accelerated);
    return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(Logger& logger, const SdlHostOptions& options,
                                       std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    SdlPtr<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, options.windowSize.width,
                                               options.windowSize.height, SDL_WINDOW_RESIZABLE));
    SdlPtr<SDL_Renderer> target = window ? createRenderer(window.get()) : nullptr;
    if (!target) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        target.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlHost>(
        new SdlHost(logger, std::move(window), std::move(target), options));
}

SdlHost::SdlHost(Logger& logger, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> target,
                 const SdlHostOptions& options)
    : window_(std::move(window)),
      target_(std::move(target)),
      renderer_(target_.get(), logger, options.assetDir, nullptr, Rasterising::InBackground),
      device_(std::make_unique<SdlDevice>(logger, window_.get())),
      sound_(std::make_unique<SdlMixerSound>(logger, options.assetDir + "/sounds")),
      engine_(logger),
      acceptedSize_(windowSize(window_.get())) {
    engine_.setRedraw([this] { changed_ = true; });
}

SdlHost::~SdlHost() = default;

void SdlHost::setAds(std::function<AdView()> view, std::function<void()> dismissInterstitial) {
    adView_ = std::move(view);
    dismissInterstitial_ = std::move(dismissInterstitial);
    changed_ = true;
}

void SdlHost::run(std::optional<long long> frameLimit) {
    // The virtual clock goes on from where it stands.
    FrameClock clock(engine_.now(), SDL_GetTicks64());
    presentIfChanged();
    // The first frame tick is a 24th of a second away: time for what the first picture
    // need not wait for.
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(Stage::kWidth / 4),
                             static_cast<int>(Stage::kHeight / 4));
    sound_->start();
    // Not before the first picture: the GL driver's start-up makes and frees many large
    // blocks, and giving each back to the system at once slowed the first frame by a tenth.
    returnLargeBlocksWhenFreed();
    while (!quit_ && !(frameLimit && engine_.frameCount() >= *frameLimit)) {
        waitForEvents(clock);
        engine_.advanceTo(clock.gameTime(SDL_GetTicks64(), engine_.now()));
        updateCursor();
        presentIfChanged();
    }
}

void SdlHost::waitForEvents(const FrameClock& clock) {
    const Millis nextFrame = frameTime(engine_.frameCount() + 1);
    const Millis due = std::min(nextFrame, engine_.scheduler().nextDue().value_or(nextFrame));
    const Millis wait = clock.until(due, SDL_GetTicks64());
    SDL_Event event;
    const bool got = wait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0
                              : SDL_PollEvent(&event) != 0;
    if (!got) return;
    do {
        handleEvent(event);
    } while (!quit_ && SDL_PollEvent(&event));
}

// Pointer events ask the engine for a redraw; several of them between two pictures are
// drawn once, in the picture that follows them.
void SdlHost::presentIfChanged() {
    if (!changed_ && !renderer_.pictures().hasDeliveries()) return;
    changed_ = false;
    renderer_.draw(stage(), adView_ ? adView_() : AdView{});
    SDL_RenderPresent(target_.get());
}

void SdlHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseEvent(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFingerEvent(event.tfinger);
            break;
        default:
            return;
    }
    updateCursor();
}

// The mouse events SDL makes up from touches are left out: the first finger is handled as it
// is, and the others are ignored.
void SdlHost::handleMouseEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            engine_.move(toStage(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Point p = toStage(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        press(p);
    else
        engine_.release(p);
}

// Touch positions come as fractions of the window, which is the stage's exact fit.
void SdlHost::handleFingerEvent(const SDL_TouchFingerEvent& event) {
    const Point p{event.x * Stage::kWidth, event.y * Stage::kHeight};
    if (event.type == SDL_FINGERDOWN) {
        if (finger_) return;
        finger_ = event.fingerId;
        return press(p);
    }
    if (finger_ != event.fingerId) return;
    if (event.type == SDL_FINGERMOTION) return engine_.move(p);
    finger_.reset();
    engine_.release(p);
}

void SdlHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepAspect({event.data1, event.data2});
            changed_ = true;
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            changed_ = true;
            return;
        case SDL_WINDOWEVENT_LEAVE:
            engine_.leave();
            return;
        default:
            break;
    }
    if (const auto appEvent = activation_.onWindowEvent(event.event)) device_->notify(*appEvent);
}

void SdlHost::keepAspect(PixelSize size) {
    const bool answered = requestedSize_ && size == *requestedSize_;
    if (answered || sizedByDesktop(window_.get())) return acceptSize(size);
    const PixelSize kept = keepStageAspect(size, acceptedSize_);
    if (kept == size) return acceptSize(size);
    // A window manager with its own idea of the size wins after a few tries.
    if (requestedSize_ && ++corrections_ > kMaxCorrections) return acceptSize(size);
    acceptedSize_ = kept;
    requestedSize_ = kept;
    SDL_SetWindowSize(window_.get(), kept.width, kept.height);
}

void SdlHost::acceptSize(PixelSize size) {
    acceptedSize_ = size;
    requestedSize_.reset();
    corrections_ = 0;
}

Point SdlHost::toStage(int windowX, int windowY) const {
    return StageFit(windowSize(window_.get())).toStage({double(windowX), double(windowY)});
}

void SdlHost::press(Point p) {
    if (adView_ && dismissInterstitial_ && adView_().interstitial) {
        dismissInterstitial_();
        changed_ = true;
        return;
    }
    engine_.press(p);
}

void SdlHost::updateCursor() {
    const bool wanted = stage().pointerInside() && stage().wantsHandCursor();
    if (wanted == handCursorShown_) return;
    handCursorShown_ = wanted;
    if (wanted && !handCursor_) handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_Cursor* cursor = wanted ? handCursor_.get() : SDL_GetDefaultCursor();
    if (cursor) SDL_SetCursor(cursor);
}

}  // namespace platform
