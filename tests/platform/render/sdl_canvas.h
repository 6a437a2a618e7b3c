/*
 * Gives render tests a picture in memory: a Canvas owns a surface and the software renderer that
 * draws into it, tests draw through target() and read colours back with pixel(), and near() and
 * describe() compare and print them.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/display/look.h"
#include "platform/render/sdl_handles.h"

namespace platform::testing {

// An off-screen picture drawn by SDL's software renderer, readable pixel by pixel.
class Canvas {
public:
    Canvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(surface_.get())) {}

    SDL_Renderer* target() const { return target_.get(); }
    SDL_Surface* surface() const { return surface_.get(); }

    Color pixel(int x, int y) const {
        // SDL may queue draw calls; without the flush the surface could still show the picture
        // from before them.
        SDL_RenderFlush(target_.get());
        return pixelOf(surface_.get(), x, y);
    }

    static Color pixelOf(SDL_Surface* surface, int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint32_t value = 0;
        SDL_memcpy(&value, row + x * surface->format->BytesPerPixel,
                   surface->format->BytesPerPixel);
        Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    // Declared before the renderer so that it is built first and freed last, as the renderer
    // writes into it.
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> target_;
};

// Alpha is not compared. The channels widen to int before the subtraction, so 3 - 5 gives -2, not
// a wrapped 254.
inline bool near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(Color c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

}  // namespace platform::testing
