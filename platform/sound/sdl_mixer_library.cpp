/*
 * Finds SDL_mixer at run time and fills a table of its functions. Callers pass the library names
 * to open, usually those from defaultNames, and get back a table by value or an empty optional.
 */
#include "platform/sound/sdl_mixer_library.h"

#include "platform/host/sdl_library.h"

namespace platform {

namespace {

// Each name must be paired with its own member by hand, since the compiler cannot compare them.
void resolveAll(void* library, MixerLibrary& mixer, std::string& missing) {
    lookUp(library, "Mix_OpenAudio", mixer.openAudio, missing);
    lookUp(library, "Mix_CloseAudio", mixer.closeAudio, missing);
    lookUp(library, "Mix_AllocateChannels", mixer.allocateChannels, missing);
    lookUp(library, "Mix_LoadWAV", mixer.loadWav, missing);
    lookUp(library, "Mix_FreeChunk", mixer.freeChunk, missing);
    lookUp(library, "Mix_PlayChannel", mixer.playChannel, missing);
    lookUp(library, "Mix_HaltChannel", mixer.haltChannel, missing);
    lookUp(library, "Mix_GroupOldest", mixer.groupOldest, missing);
}

}  // namespace

const std::vector<std::string>& MixerLibrary::defaultNames() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<std::string> names = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    return names;
}

std::optional<MixerLibrary> MixerLibrary::open(const std::vector<std::string>& names,
                                               std::string& error) {
    return loadLibrary<MixerLibrary>(names, "SDL_mixer", resolveAll, error);
}

}  // namespace platform
