#include "platform/host/sdl_heap_policy.h"

// Any C library header says which C library this is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// glibc's own starting threshold, kept: a higher one (a megabyte) left the peak of a level's
// play 7 MB higher, with no frame measurably faster.
[[maybe_unused]] constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace platform
