/*
 * Plays short wav sounds through an SDL_mixer library opened at run time. Starting takes three
 * steps, each needing the one before: open the library, open the audio device, load the chunks. If
 * the library or the device fails, the chunk map stays empty and play returns before it touches
 * the mixer. The destructor undoes only the steps that the two audio flags record.
 */
#include "platform/sound/sdl_mixer_sound.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

}  // namespace

void SdlMixerSound::start() {
    if (started_) return;
    // Set before the attempt, so a failed start is not tried again.
    started_ = true;
    if (!loadMixer() || !openAudio()) return;
    mixer_->allocateChannels(kChannels);
    loadLibrary();
}

// Stopping SDL's audio can take a tenth of a second (its device watch winds down), so it is
// done once, here, and not at start-up when no device could be opened.
SdlMixerSound::~SdlMixerSound() {
    if (audioOpen_) {
        mixer_->haltChannel(-1);
        // Chunks are released through the mixer's own free function, so this comes before the
        // mixer is closed.
        chunks_.clear();
        mixer_->closeAudio();
    }
    // Also needed when SDL's audio came up but the mixer could not open the device.
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSound::loadMixer() {
    std::string error;
    mixer_ = MixerLibrary::open(mixerNames_, error);
    if (!mixer_) logger_.log("no SDL_mixer, the game runs silent: " + error);
    return mixer_.has_value();
}

bool SdlMixerSound::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logger_.log(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    audioStarted_ = true;
    if (mixer_->openAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        logger_.log(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        return false;
    }
    audioOpen_ = true;
    return true;
}

void SdlMixerSound::loadLibrary() {
    for (const std::string_view name : kLibrarySounds) {
        const std::string path = soundDir_ + "/" + std::string(name) + ".wav";
        Mix_Chunk* chunk = mixer_->loadWav(path.c_str());
        if (!chunk) {
            logger_.log("cannot load sound " + path + ": " + Mix_GetError());
            continue;
        }
        chunks_.emplace(
            name, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk, ChunkDeleter{mixer_->freeChunk}));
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
    // Channel -1 asks for any free channel. A negative result means none was given, so the
    // longest-playing sound is stopped and its channel reused.
    if (mixer_->playChannel(-1, found->second.get(), 0) >= 0) return;
    const int oldest = mixer_->groupOldest(-1);
    if (oldest < 0) return;
    mixer_->haltChannel(oldest);
    mixer_->playChannel(oldest, found->second.get(), 0);
}

void SdlMixerSound::stopAll() {
    if (audioOpen_) mixer_->haltChannel(-1);
}

}  // namespace platform
