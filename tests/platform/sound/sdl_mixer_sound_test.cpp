/*
 * Runs the mixer-backed sound class against the game's real sound files and checks two outputs:
 * what SDL itself reports and which lines reach the log. The usual path is to build the object
 * with a logger and a folder, call start(), then play sounds by name; before start() a play
 * request is dropped. A missing device, mixer library, file or name shows up as log lines, and the
 * calls that follow must still be accepted. The last test goes round the class and reads the files
 * directly with SDL.
 */
#include "platform/sound/sdl_mixer_sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

const std::string kSoundDir = std::string(GAME_SOURCE_DIR) + "/assets/sounds";

class MixerSoundTest : public ::testing::Test {
protected:
    // SDL keeps its state per process, so it is shut down after each test; otherwise the
    // SDL_WasInit checks could see audio left open by an earlier test. The sound object is a local
    // of the test body and is already gone by then.
    ~MixerSoundTest() override { SDL_Quit(); }
    RecordingLogger log;
};

TEST_F(MixerSoundTest, LoadsTheLibrarySoundsAndPlaysThemOverlapping) {
    SdlMixerSound sound(log, kSoundDir);
    sound.start();
    ASSERT_TRUE(sound.hasAudio());
    for (const std::string_view name : kLibrarySounds) sound.play(name);
    // The longest sound, so none ends before the count below.
    for (int i = 0; i < SdlMixerSound::kChannels; ++i) sound.play("win");
    // Channel -1 makes Mix_Playing count over all channels. The loops ask for kChannels sounds on
    // top of one of each library sound, so the count can only match if surplus requests reuse
    // channels.
    EXPECT_EQ(Mix_Playing(-1), SdlMixerSound::kChannels) << "the oldest makes way, none is lost";
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(MixerSoundTest, NothingIsOpenedOrHeardBeforeStart) {
    SdlMixerSound sound(log, kSoundDir);
    sound.play("win");
    EXPECT_FALSE(sound.hasAudio());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    sound.start();
    // A second start() must change nothing: audio stays available and no line is logged.
    sound.start();
    EXPECT_TRUE(sound.hasAudio());
    EXPECT_EQ(Mix_Playing(-1), 0) << "a sound asked for before the start is not saved up";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MixerSoundTest, AnUnknownNameIsLoggedOnceAndIgnored) {
    SdlMixerSound sound(log, kSoundDir);
    sound.start();
    sound.play("boing");
    sound.play("boing");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("boing"), std::string::npos);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerSoundTest, AMissingSoundFileIsReportedByItsPath) {
    SdlMixerSound sound(log, "/nonexistent/sounds");
    sound.start();
    // One line is expected per library sound. This is an ASSERT because the next check indexes the
    // first line.
    ASSERT_EQ(log.lines.size(), kLibrarySounds.size());
    EXPECT_NE(log.lines[0].find("/nonexistent/sounds/button.wav"), std::string::npos)
        << log.lines[0];
    sound.play("button");
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerSoundTest, WithNoAudioDeviceTheGameRunsSilentAfterOneLine) {
    // Copied into a string because setenv may invalidate the pointer that SDL_getenv returned.
    const std::string driver = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope ends the sound object while the unusable driver name is still set.
        SdlMixerSound sound(log, kSoundDir);
        sound.start();
        EXPECT_FALSE(sound.hasAudio());
        sound.play("win");
        sound.stopAll();
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("silent"), std::string::npos) << log.lines[0];
}

TEST_F(MixerSoundTest, WithoutSdlMixerTheGameRunsSilentAfterOneLine) {
    SdlMixerSound sound(log, kSoundDir, {"libno-such-mixer.so"});
    sound.start();
    EXPECT_FALSE(sound.hasAudio());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no device is opened for nothing to play";
    sound.play("win");
    sound.stopAll();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("silent"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("libno-such-mixer.so"), std::string::npos) << log.lines[0];
}

// The sounds themselves: short, and no two alike.
TEST_F(MixerSoundTest, TheLibrarySoundsAreShortAndDistinct) {
    std::vector<std::vector<Uint8>> seen;
    for (const std::string_view name : kLibrarySounds) {
        const std::string path = kSoundDir + "/" + std::string(name) + ".wav";
        SDL_AudioSpec format;
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &format, &data, &length)) << path << SDL_GetError();
        // Length in bytes divided by bytes per second. For 16-bit mono at 22050 Hz that is 22050 *
        // 1 * 16 / 8 = 44100 bytes per second, so 22050 bytes last 0.5 s.
        const double seconds = static_cast<double>(length) / (format.freq * format.channels *
                                                              SDL_AUDIO_BITSIZE(format.format) / 8);
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 1.0) << name;
        // The samples are copied so that SDL's buffer can be freed at once while the copy stays
        // for comparison with later files.
        std::vector<Uint8> samples(data, data + length);
        SDL_FreeWAV(data);
        for (const auto& other : seen) EXPECT_NE(samples, other) << name;
        seen.push_back(std::move(samples));
    }
}

}  // namespace
}  // namespace platform
