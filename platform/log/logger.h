#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where the platform reports things a person would want to know about (a missing label,
// an unknown sound, a refused URL). Handed to whoever needs it; there is no global logger.
class Logger {
public:
    virtual ~Logger() = default;
    virtual void log(std::string_view message) = 0;
};

class StderrLogger final : public Logger {
public:
    void log(std::string_view message) override;
};

class RecordingLogger final : public Logger {
public:
    void log(std::string_view message) override { lines.emplace_back(message); }
    bool contains(std::string_view fragment) const;
    std::vector<std::string> lines;
};

}  // namespace platform
