#pragma once

#include <cstddef>
#include <cstdint>

namespace runtime {

// What the loader refuses outright. A level package is outside input; these bounds sit far
// above anything a level needs (the shipped levels are about 100 KB, nest 9 deep, hold under
// a hundred entries in any list and texts of about 2 KB), and keep loading and drawing a
// hostile file within a fixed time, stack and memory.
struct PackageLimits {
    static constexpr std::uintmax_t kFileBytes = 8 * 1024 * 1024;
    // Arrays and objects inside one another, the document itself being depth 1.
    static constexpr std::size_t kDepth = 40;
    // Members of one object or elements of one array.
    static constexpr std::size_t kEntries = 10'000;
    // Every string and key, in bytes.
    static constexpr std::size_t kStringBytes = 64 * 1024;
    // Every number a package gives (positions, sizes, pitches, counters), either way; keeps
    // each drawn coordinate far inside an int.
    static constexpr double kMagnitude = 1'000'000;
    // Text and caption sizes, in pixels.
    static constexpr double kTextSize = 400;
};

}  // namespace runtime
