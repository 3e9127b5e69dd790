#pragma once

// The count of the global `operator new` that `counting_new.h` keeps, for the other sources of a program that includes
// that header in one of its own. In a program that does not, the count never moves.

namespace support {

// The address sanitizer has an operator new of its own, whose checks are worth more than the count, so under it nothing
// is counted.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

// On this thread, since the program started.
inline thread_local long allocationCount = 0;

}  // namespace support
