// Preloaded (LD_PRELOAD) into a program whose start-up is measured: notes when the SDL calls
// that start a program up begin and end, and when the first frame was presented, one line
// each ("<call> <start ns> <end ns>", wall clock) in the file named by STARTUP_PROBE_FILE,
// and at exit the program's peak resident memory ("peak_memory <KB> 0").
// bench/sdl/compare_startup.sh reads the lines; the program itself is not changed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long wallNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

FILE* report() {
    static FILE* file = [] {
        const char* path = std::getenv("STARTUP_PROBE_FILE");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    return file;
}

void note(const char* call, long long start) {
    if (FILE* file = report()) {
        std::fprintf(file, "%s %lld %lld\n", call, start, wallNs());
        std::fflush(file);
    }
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The high-water mark of resident memory, from the kernel's account of the process.
long peakResidentKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

__attribute__((destructor)) void notePeakMemory() {
    if (FILE* file = report()) std::fprintf(file, "peak_memory %ld 0\n", peakResidentKb());
}

using OpenAudio = int (*)(int, Uint16, int, int);
// SDL_mixer's own, found when the program links it or when it looks it up.
OpenAudio realOpenAudio = nullptr;

// SDL_Init calls SDL_InitSubSystem; only the outer call is noted.
int initDepth = 0;

}  // namespace

extern "C" {

int SDL_Init(Uint32 flags) {
    static const auto real = next<int (*)(Uint32)>("SDL_Init");
    const long long start = wallNs();
    ++initDepth;
    const int result = real(flags);
    --initDepth;
    note(flags & SDL_INIT_AUDIO ? "init_audio" : "init_video", start);
    return result;
}

int SDL_InitSubSystem(Uint32 flags) {
    static const auto real = next<int (*)(Uint32)>("SDL_InitSubSystem");
    const long long start = wallNs();
    ++initDepth;
    const int result = real(flags);
    --initDepth;
    if (initDepth == 0) note(flags & SDL_INIT_AUDIO ? "init_audio" : "init_video", start);
    return result;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    static const auto real =
        next<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
    const long long start = wallNs();
    SDL_Window* window = real(title, x, y, w, h, flags);
    note("create_window", start);
    return window;
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    static const auto real =
        next<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
    const long long start = wallNs();
    SDL_Renderer* renderer = real(window, index, flags);
    note("create_renderer", start);
    return renderer;
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    if (!realOpenAudio) realOpenAudio = next<OpenAudio>("Mix_OpenAudio");
    const long long start = wallNs();
    const int result = realOpenAudio(frequency, format, channels, chunkSize);
    note("open_audio", start);
    return result;
}

// A program that loads SDL_mixer at run time looks its functions up through SDL; the audio
// device's opening is noted all the same.
void* SDL_LoadFunction(void* handle, const char* name) {
    static const auto real = next<void* (*)(void*, const char*)>("SDL_LoadFunction");
    void* function = real(handle, name);
    if (!function || std::strcmp(name, "Mix_OpenAudio") != 0) return function;
    realOpenAudio = reinterpret_cast<OpenAudio>(function);
    return reinterpret_cast<void*>(&Mix_OpenAudio);
}

TTF_Font* TTF_OpenFont(const char* file, int size) {
    static const auto real = next<TTF_Font* (*)(const char*, int)>("TTF_OpenFont");
    const long long start = wallNs();
    TTF_Font* font = real(file, size);
    note("open_font", start);
    return font;
}

TTF_Font* TTF_OpenFontRW(SDL_RWops* source, int freeSource, int size) {
    static const auto real = next<TTF_Font* (*)(SDL_RWops*, int, int)>("TTF_OpenFontRW");
    const long long start = wallNs();
    TTF_Font* font = real(source, freeSource, size);
    note("open_font", start);
    return font;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    static bool first = true;
    const long long start = wallNs();
    real(renderer);
    if (first) note("first_present", start);
    first = false;
}

}  // extern "C"
