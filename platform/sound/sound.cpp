/*
 * Tells whether a name is in the fixed library sound list.
 */
#include "platform/sound/sound.h"

#include <algorithm>

namespace platform {

bool isLibrarySound(std::string_view name) {
    return std::find(kLibrarySounds.begin(), kLibrarySounds.end(), name) != kLibrarySounds.end();
}

}  // namespace platform
