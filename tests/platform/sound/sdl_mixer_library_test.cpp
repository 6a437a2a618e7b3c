/*
 * Passes lists of library names to MixerLibrary::open and checks whether one opens, that its
 * functions are then filled in, and that the error otherwise names the cause. The cases load real
 * shared libraries, so SDL2 and SDL2_mixer must be installed under these names.
 */
#include "platform/sound/sdl_mixer_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct LookUpCase {
    const char* what;
    std::vector<std::string> names;
    bool opens;
    const char* errorNames;  // what the error must name when nothing opens
};

TEST(MixerLibraryTest, OpensTheFirstNameThatHasEveryFunction) {
    // A name that fails must not end the search, and its error must be gone once a later name
    // opens. The plain SDL2 library loads but lacks the mixer functions, so there the error has to
    // name a function. With an empty list nothing is tried, yet an error is still due.
    const LookUpCase cases[] = {
        {"the desktop's library", {"libSDL2_mixer-2.0.so.0"}, true, ""},
        {"a later name when the first is missing",
         {"libno-such-mixer.so", "libSDL2_mixer-2.0.so.0"},
         true,
         ""},
        {"no such library", {"libno-such-mixer.so"}, false, "libno-such-mixer.so"},
        {"a library without the functions", {"libSDL2-2.0.so.0"}, false, "Mix_OpenAudio"},
        {"no name at all", {}, false, "SDL_mixer"},
    };
    for (const LookUpCase& c : cases) {
        std::string error;
        const auto mixer = MixerLibrary::open(c.names, error);
        EXPECT_EQ(mixer.has_value(), c.opens) << c.what << ": " << error;
        if (mixer) {
            // A library counts as open just when all these pointers are set, so callers need not
            // test them one by one.
            EXPECT_TRUE(mixer->openAudio && mixer->closeAudio && mixer->allocateChannels &&
                        mixer->loadWav && mixer->freeChunk && mixer->playChannel &&
                        mixer->haltChannel && mixer->groupOldest)
                << c.what;
            EXPECT_TRUE(error.empty()) << c.what << ": " << error;
        } else {
            EXPECT_NE(error.find(c.errorNames), std::string::npos) << c.what << ": " << error;
        }
    }
}

}  // namespace
}  // namespace platform
