#include "platform/sound/sdl_mixer_library.h"

#include <SDL.h>

namespace platform {

namespace {

// Resolves one function into `slot`; false, naming it in `missing`, when the library lacks it.
template <class Function>
bool resolve(void* library, const char* name, Function& slot, std::string& missing) {
    slot = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!slot && missing.empty()) missing = name;
    return slot != nullptr;
}

bool resolveAll(void* library, MixerLibrary& mixer, std::string& missing) {
    // Each is looked up even after one is missing: the first missing one is reported.
    bool all = resolve(library, "Mix_OpenAudio", mixer.openAudio, missing);
    all &= resolve(library, "Mix_CloseAudio", mixer.closeAudio, missing);
    all &= resolve(library, "Mix_AllocateChannels", mixer.allocateChannels, missing);
    all &= resolve(library, "Mix_LoadWAV", mixer.loadWav, missing);
    all &= resolve(library, "Mix_FreeChunk", mixer.freeChunk, missing);
    all &= resolve(library, "Mix_PlayChannel", mixer.playChannel, missing);
    all &= resolve(library, "Mix_HaltChannel", mixer.haltChannel, missing);
    all &= resolve(library, "Mix_GroupOldest", mixer.groupOldest, missing);
    return all;
}

}  // namespace

const std::vector<std::string>& MixerLibrary::defaultNames() {
    static const std::vector<std::string> names = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    return names;
}

std::optional<MixerLibrary> MixerLibrary::open(const std::vector<std::string>& names,
                                               std::string& error) {
    for (const std::string& name : names) {
        void* library = SDL_LoadObject(name.c_str());
        if (!library) {
            if (error.empty()) error = "cannot load " + name + ": " + SDL_GetError();
            continue;
        }
        MixerLibrary mixer;
        std::string missing;
        if (resolveAll(library, mixer, missing)) {
            error.clear();
            return mixer;
        }
        error = name + " has no " + missing;
        SDL_UnloadObject(library);
    }
    if (error.empty()) error = "no SDL_mixer library is named";
    return std::nullopt;
}

}  // namespace platform
