#pragma once

#include <SDL.h>

#include "platform/render/stage_fit.h"

namespace platform {

PixelSize windowSize(SDL_Window* window);

// Whether the desktop, not the person, decides the window's size (maximised or full screen);
// such a window keeps the size it is given and the stage stretches to it.
bool sizedByDesktop(SDL_Window* window);

}  // namespace platform
