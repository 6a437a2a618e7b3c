#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/sdl_device.h"
#include "platform/host/engine.h"
#include "platform/host/sdl_activation.h"
#include "platform/host/sdl_frame_clock.h"
#include "platform/render/ad_view.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/stage_fit.h"
#include "platform/sound/sdl_mixer_sound.h"

namespace platform {

struct SdlHostOptions {
    std::string title = "Escape rooms";
    PixelSize windowSize{1280, 768};
    std::string assetDir;  // looks' PNG art and sounds/ are found here
};

// Runs the game in a desktop window: the real clock drives the engine at 24 frames a second,
// mouse and first-finger input reach the stage through the same exact fit that draws it, the
// window keeps the stage's 5:3 aspect, and minimising or focus loss deactivates the app.
class SdlHost {
public:
    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<SdlHost> open(Logger& logger, const SdlHostOptions& options,
                                         std::string& error);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    Engine& engine() { return engine_; }
    Stage& stage() { return engine_.stage(); }
    Device& device() { return *device_; }
    Sound& sound() { return *sound_; }
    SDL_Window* window() const { return window_.get(); }

    // Shows the advertising stand-in over the game. While its interstitial shows, a press
    // dismisses it and does not reach the stage.
    void setAds(std::function<AdView()> view, std::function<void()> dismissInterstitial);

    // Runs on the real clock until the window closes or, with a limit, until that many frame
    // ticks have been shown (none: just the first picture). Sound starts after the first
    // picture.
    void run(std::optional<long long> frameLimit = std::nullopt);

    // One event from SDL; the loop calls this, and so can tests.
    void handleEvent(const SDL_Event& event);
    // Draws and presents the stage if anything may have changed since the last picture.
    void presentIfChanged();
    bool quitRequested() const { return quit_; }
    bool showsHandCursor() const { return handCursorShown_; }

private:
    static constexpr int kMaxCorrections = 3;

    // Ends SDL's video when the host is gone, after the window and everything in it.
    struct VideoSession {
        ~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    SdlHost(Logger& logger, SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> target,
            const SdlHostOptions& options);

    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouseEvent(const SDL_Event& event);
    void handleFingerEvent(const SDL_TouchFingerEvent& event);
    void keepAspect(PixelSize size);
    void acceptSize(PixelSize size);
    Point toStage(int windowX, int windowY) const;
    void press(Point p);
    void updateCursor();
    void waitForEvents(const FrameClock& clock);

    VideoSession video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    Renderer renderer_;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlMixerSound> sound_;
    SdlPtr<SDL_Cursor> handCursor_;  // made when first wanted
    Engine engine_;
    ActivationTracker activation_;
    std::function<AdView()> adView_;
    std::function<void()> dismissInterstitial_;
    PixelSize acceptedSize_;
    std::optional<PixelSize> requestedSize_;
    int corrections_ = 0;
    std::optional<SDL_FingerID> finger_;
    bool changed_ = true;
    bool quit_ = false;
    bool handCursorShown_ = false;
};

}  // namespace platform
