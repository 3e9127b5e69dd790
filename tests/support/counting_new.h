#pragma once

// Counts the calls of the global `operator new`. A program includes this header in exactly one of its sources, since it
// replaces the operator for the whole program. The address sanitizer has an operator new of its own, whose checks are
// worth more than the count, so under it nothing is replaced and `kCountsAllocations` is false.

#include <cstdlib>
#include <new>

namespace support {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

// On this thread, since the program started.
inline thread_local long allocationCount = 0;

}  // namespace support

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++support::allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
#endif
