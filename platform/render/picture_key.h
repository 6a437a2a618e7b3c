/*
 * Identifies a picture by its file and exact pixel size, ordered by path first so that a sorted
 * map keeps all sizes of one file together.
 */
#pragma once

#include <string>
#include <tuple>

#include "platform/render/stage_fit.h"

namespace platform {

// One SVG picture drawn at one pixel size.
struct PictureKey {
    std::string path;
    PixelSize size;

    // Widened before multiplying, so large sides do not overflow int.
    std::size_t bytes() const { return static_cast<std::size_t>(size.width) * size.height * 4; }
    bool operator<(const PictureKey& other) const {
        return std::tie(path, size.width, size.height) <
               std::tie(other.path, other.size.width, other.size.height);
    }
    bool operator==(const PictureKey&) const = default;
};

}  // namespace platform
