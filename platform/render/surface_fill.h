#pragma once

#include <SDL.h>

#include <vector>

#include "platform/display/look.h"

namespace platform {

// Whether fills can be written straight into this surface (32-bit ARGB, as screenshots use).
bool canFillDirectly(const SDL_Surface* surface);

// Fills rectangles of one colour straight into the surface, within `clip`, blending a
// translucent colour over what is there as SDL's blend mode does. SDL's software renderer
// spends a few hundred nanoseconds setting up every rectangle it fills; this does not.
void fillDirectly(SDL_Surface* surface, const std::vector<SDL_Rect>& rects, Color color,
                  const SDL_Rect& clip);

}  // namespace platform
