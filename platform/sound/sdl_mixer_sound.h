#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/logger.h"
#include "platform/sound/sdl_mixer_library.h"
#include "platform/sound/sound.h"

namespace platform {

// The library sounds played through SDL_mixer from `<soundDir>/<name>.wav`. Sounds overlap on
// their own channels; when every channel is busy the oldest sound makes way. With no audio
// device, or no SDL_mixer library, the game runs silent after one log line. SDL_mixer is
// loaded and the audio device opened by `start`, so a host can show its first picture before
// it waits on the sound system; until then sounds are not heard.
class SdlMixerSound final : public Sound {
public:
    static constexpr int kChannels = 16;

    // `mixerNames`: where SDL_mixer is looked for (see MixerLibrary).
    SdlMixerSound(Logger& logger, std::string soundDir,
                  std::vector<std::string> mixerNames = MixerLibrary::defaultNames())
        : logger_(logger), soundDir_(std::move(soundDir)), mixerNames_(std::move(mixerNames)) {}
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    // Loads SDL_mixer, opens the audio device and loads the library sounds; later calls do
    // nothing.
    void start();
    void play(std::string_view name) override;
    void stopAll() override;
    bool hasAudio() const { return audioOpen_; }

private:
    struct ChunkDeleter {
        decltype(&Mix_FreeChunk) freeChunk;
        void operator()(Mix_Chunk* chunk) const { freeChunk(chunk); }
    };

    bool loadMixer();
    bool openAudio();
    void loadLibrary();

    Logger& logger_;
    std::string soundDir_;
    std::vector<std::string> mixerNames_;
    std::optional<MixerLibrary> mixer_;
    bool started_ = false;
    bool audioStarted_ = false;
    bool audioOpen_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace platform
