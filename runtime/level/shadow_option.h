#pragma once

#include <string>

namespace runtime {

// The Garden level hides its item's shadow in the holder when the item is taken.
struct ShadowOption {
    std::string item;
    std::string holder;
    std::string child;
};

}  // namespace runtime
