#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Keeps small blocks that were given back for the next request of the same size, so that what a frame makes and drops
// again, a callback or the state of a tween, costs no trip to the heap once the game has run for a while. Each block
// comes from the global `operator new` on its own, so a block may be given back on any thread; each thread keeps its
// own spare blocks. Under the address sanitizer every request goes to the heap, whose checks are worth more.
namespace BlockPool {

// Blocks up to this size are kept; larger ones come from the heap and go back to it.
inline constexpr std::size_t kLargestKept = 512;
// What a thread keeps of each size at most. A thread that only gives back what others take would otherwise gather
// blocks without end.
inline constexpr std::size_t kMostKeptBytes = 256 * 1024;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

// Gives this thread spare blocks of each size until it could have twice as many out at once as it has ever had. The
// most callbacks and tweens are alive while screens and dialogs are built, but a quiet frame in which a few looping
// animations happen to start their rounds together can go past that; this is called when a template is copied, a frame
// that allocates anyway, so that such a frame finds its blocks here.
void TopUp();

// For containers and `std::allocate_shared`.
template <class T>
struct Allocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const Allocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace BlockPool
}  // namespace engine
