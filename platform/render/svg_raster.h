#pragma once

#include <SDL.h>

#include <string>

#include "platform/render/sdl_handles.h"
#include "platform/render/stage_fit.h"

namespace platform {

// Draws an SVG file into a new surface that fits `size` (the picture keeps its own
// proportions inside it). Safe on any thread: it makes no texture. Null, with the reason in
// `error`, when the file cannot be read or drawn.
SdlPtr<SDL_Surface> rasteriseSvg(const std::string& path, PixelSize size, std::string& error);

}  // namespace platform
