#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/log/logger.h"
#include "platform/sound/sound.h"

namespace platform {

// The library sounds played through SDL_mixer from `<soundDir>/<name>.wav`. Sounds overlap on
// their own channels; when every channel is busy the oldest sound makes way. With no audio
// device the game runs silent after one log line. The audio device is opened by `start`, so
// a host can show its first picture before it waits on the sound system; until then sounds
// are not heard.
class SdlMixerSound final : public Sound {
public:
    static constexpr int kChannels = 16;

    SdlMixerSound(Logger& logger, std::string soundDir)
        : logger_(logger), soundDir_(std::move(soundDir)) {}
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    // Opens the audio device and loads the library sounds; later calls do nothing.
    void start();
    void play(std::string_view name) override;
    void stopAll() override;
    bool hasAudio() const { return audioOpen_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    bool openAudio();
    void loadLibrary();

    Logger& logger_;
    std::string soundDir_;
    bool started_ = false;
    bool audioStarted_ = false;
    bool audioOpen_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace platform
