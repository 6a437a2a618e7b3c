/*
 * Writes messages to standard error, one per line, and searches recorded messages for a fragment.
 */
#include "platform/log/logger.h"

#include <algorithm>
#include <iostream>

namespace platform {

void StderrLogger::log(std::string_view message) {
    std::cerr << message << '\n';
}

// With no lines recorded this is false, even for an empty fragment.
bool RecordingLogger::contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

}  // namespace platform
