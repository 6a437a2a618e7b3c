#include "platform/host/sdl_heap_policy.h"

// Any C library header says which C library this is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Pictures of a quarter of the window and more; smaller blocks (icons, texts) stay pooled in
// the heap, where reusing them costs no fresh pages.
[[maybe_unused]] constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace platform
