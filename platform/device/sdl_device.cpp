/*
 * Maps the device services onto SDL calls, with the browser call passed in as a function so it can
 * be replaced.
 */
#include "platform/device/sdl_device.h"

#include "platform/host/sdl_window_size.h"

namespace platform {

SdlDevice::SdlDevice(Logger& logger, SDL_Window* window, UrlOpener opener)
    : Device(logger), window_(window), opener_(std::move(opener)) {}

void SdlDevice::setKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::setLandscape() {
    // Without a window, or when the desktop decides its size, there is nothing to resize.
    if (!window_ || sizedByDesktop(window_)) return;
    const PixelSize current = windowSize(window_);
    const PixelSize kept = keepStageAspect(current, current);
    if (kept != current) SDL_SetWindowSize(window_, kept.width, kept.height);
}

void SdlDevice::showCursor() {
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDevice::launchBrowser(const std::string& url) {
    // Any nonzero result counts as failure and is only logged; openUrl() still returns true.
    if (opener_(url.c_str()) != 0)
        logger().log("cannot open " + url + " in the browser: " + SDL_GetError());
}

}  // namespace platform
