#pragma once

#include "platform/device.h"

namespace platform::desktop {

// The language, country, model and operating system of this machine. The other facts are the caller's to fill in.
Device DescribeMachine();

// Has the C library hand every large block (a location's pictures, the rasteriser's textures) back to the system when
// it is freed. By default it learns from such frees to keep them on the heap, which then grows with each location and
// restart and never shrinks. Call it first thing in the process.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform::desktop
