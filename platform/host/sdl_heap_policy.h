#pragma once

namespace platform {

// The window's pictures pass through large blocks, made and freed as scenes come and go: a
// full-window picture is 4 MB as the raster worker's surface and again as the GL driver's
// texture. glibc raises its mmap threshold to the size of every large block freed, and from
// then on blocks of that size come from the heap, where they stay resident after they are
// freed: the game's memory grows by the largest pictures it ever held at once. A fixed
// threshold gives such blocks back to the system when they are freed. Other C libraries
// (Android's among them) already do; there this does nothing. Called once, once the first
// picture is shown.
void returnLargeBlocksWhenFreed();

}  // namespace platform
