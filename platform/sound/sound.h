#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The library sounds every level may play by name.
inline constexpr std::array<std::string_view, 7> kLibrarySounds = {
    "button", "click", "collect", "catch", "drop", "dropfail", "win"};

bool isLibrarySound(std::string_view name);

// Plays library sounds by name; sounds overlap freely. An unknown name is logged and ignored.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(std::string_view name) = 0;
    virtual void stopAll() = 0;
};

// Test fake: remembers what was asked of it.
class RecordingSound final : public Sound {
public:
    void play(std::string_view name) override { played.emplace_back(name); }
    void stopAll() override {
        played.emplace_back("<stop all>");
        ++stopAllCount;
    }
    std::vector<std::string> played;
    int stopAllCount = 0;
};

}  // namespace platform
