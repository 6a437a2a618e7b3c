#include "platform/sound/sdl_mixer_sound.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

}  // namespace

void SdlMixerSound::start() {
    if (started_) return;
    started_ = true;
    if (!openAudio()) return;
    Mix_AllocateChannels(kChannels);
    loadLibrary();
}

// Stopping SDL's audio can take a tenth of a second (its device watch winds down), so it is
// done once, here, and not at start-up when no device could be opened.
SdlMixerSound::~SdlMixerSound() {
    if (audioOpen_) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSound::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logger_.log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    audioStarted_ = true;
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        logger_.log(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        return false;
    }
    audioOpen_ = true;
    return true;
}

void SdlMixerSound::loadLibrary() {
    for (const std::string_view name : kLibrarySounds) {
        const std::string path = soundDir_ + "/" + std::string(name) + ".wav";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            logger_.log("cannot load sound " + path + ": " + Mix_GetError());
            continue;
        }
        chunks_.emplace(name, chunk);
    }
}

void SdlMixerSound::play(std::string_view name) {
    if (!isLibrarySound(name)) {
        if (reportedUnknown_.emplace(name).second)
            logger_.log("unknown sound \"" + std::string(name) + "\" is not played");
        return;
    }
    const auto found = chunks_.find(name);
    if (found == chunks_.end()) return;
    if (Mix_PlayChannel(-1, found->second.get(), 0) >= 0) return;
    const int oldest = Mix_GroupOldest(-1);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    Mix_PlayChannel(oldest, found->second.get(), 0);
}

void SdlMixerSound::stopAll() {
    if (audioOpen_) Mix_HaltChannel(-1);
}

}  // namespace platform
