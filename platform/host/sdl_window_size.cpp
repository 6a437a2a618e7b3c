/*
 * Reads a window's current size and tests its maximised and full-screen flags through SDL.
 */
#include "platform/host/sdl_window_size.h"

namespace platform {

PixelSize windowSize(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

bool sizedByDesktop(SDL_Window* window) {
    // Desktop full screen counts too, because SDL's flag for it contains the SDL_WINDOW_FULLSCREEN
    // bit.
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
}

}  // namespace platform
