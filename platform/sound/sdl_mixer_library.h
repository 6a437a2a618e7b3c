#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The few SDL_mixer functions the game plays its sounds with, looked up in the library when
// sound first starts rather than linked into the program: SDL_mixer brings a score of
// libraries of its own (synthesisers, codecs, sound servers) that would otherwise all load,
// and relocate, before the first picture shows.
//
// On Android, where SDL2_mixer is built into the app as libSDL2_mixer.so and loaded by the
// activity with the other native libraries, the same look-up finds it by that name.
struct MixerLibrary {
    // The names tried in turn: the desktop's versioned library, then the unversioned name an
    // Android app (or a development install) has.
    static const std::vector<std::string>& defaultNames();
    // The first of `names` that loads and has every function; none, with why in `error`.
    static std::optional<MixerLibrary> open(const std::vector<std::string>& names,
                                            std::string& error);

    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_GroupOldest) groupOldest = nullptr;
};

}  // namespace platform
