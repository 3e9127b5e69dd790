#pragma once

// Counts the calls of the global `operator new`. A program includes this header in exactly one of its sources, since it
// replaces the operator for the whole program; its other sources read the count through `allocation_count.h`. Under
// the address sanitizer nothing is replaced and `kCountsAllocations` is false.

#include <cstdlib>
#include <new>

#include "support/allocation_count.h"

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
