#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/device/device.h"

namespace platform {

// The desktop's device services: keep awake by holding off the screensaver, landscape as the
// window's 5:3 aspect, the system cursor, and web links through SDL's own URL call.
class SdlDevice final : public Device {
public:
    // Hands a URL to the system browser; returns 0 on success, as SDL_OpenURL does.
    using UrlOpener = std::function<int(const char* url)>;

    SdlDevice(Logger& logger, SDL_Window* window, UrlOpener opener = SDL_OpenURL);

    void setKeepAwake(bool awake) override;
    void setLandscape() override;
    void showCursor() override;

protected:
    void launchBrowser(const std::string& url) override;

private:
    SDL_Window* window_;
    UrlOpener opener_;
};

}  // namespace platform
