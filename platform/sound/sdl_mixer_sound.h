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
// device the game runs silent after one log line.
class SdlMixerSound final : public Sound {
  public:
    static constexpr int kChannels = 16;

    SdlMixerSound(Logger& logger, const std::string& soundDir);
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    void play(std::string_view name) override;
    void stopAll() override;
    bool hasAudio() const { return audioOpen_; }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    bool openAudio();
    void loadLibrary(const std::string& soundDir);

    Logger& logger_;
    bool audioOpen_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace platform
