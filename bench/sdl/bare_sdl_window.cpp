// The yardstick for the game's start-up: SDL2 alone opens the same 1280 x 768 window and
// renderer as the game, draws 300 rectangles, presents one frame and quits. It links SDL2 and
// nothing of ours. bench/sdl/compare_startup.sh runs it beside the game.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 768, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 30, 42, 56, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 300; ++i) {
        const SDL_Rect rect{(i % 20) * 64, (i / 20) * 51, 56, 44};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 3), 200,
                               255);
        SDL_RenderFillRect(renderer, &rect);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
