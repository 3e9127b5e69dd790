#include "engine/core/block_pool.h"

#include <array>

#include "engine/core/block_pool_keeping.h"

namespace engine::BlockPool {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kKeepsBlocksByDefault = false;
#else
constexpr bool kKeepsBlocksByDefault = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = kLargestKept / kStep;
// What a thread keeps of each size at most. A thread that only gives back what others take would otherwise gather
// blocks without end.
constexpr std::size_t kMostKeptBytes = 256 * 1024;

// A spare block holds the next one, and how many there are from it on.
struct Spare {
  Spare* next;
  std::size_t count;
};
static_assert(sizeof(Spare) <= kStep);

// Trivially destructible, so that they are still there for objects with static or thread storage that go last.
thread_local std::array<Spare*, kClasses> spares{};
thread_local bool keepsBlocks = kKeepsBlocksByDefault;
thread_local bool isThreadEnding = false;

// Gives a thread's spare blocks back to the heap when the thread ends. What comes back after that goes to the heap.
struct Release {
  Release() = default;
  Release(const Release&) = delete;
  Release& operator=(const Release&) = delete;
  ~Release() {
    isThreadEnding = true;
    for (Spare*& first : spares) {
      while (Spare* spare = first) {
        first = spare->next;
        ::operator delete(spare);
      }
    }
  }
};
thread_local Release release;

// The size class of a block, or kClasses when it is not kept.
std::size_t ClassOf(std::size_t size) {
  if (size == 0 || size > kLargestKept) return kClasses;
  return (size - 1) / kStep;
}

}  // namespace

void KeepBlocksOnThisThread(bool keeps) {
  keepsBlocks = keeps;
}

void* Take(std::size_t size) {
  const std::size_t kind = ClassOf(size);
  if (kind == kClasses) return ::operator new(size);
  if (Spare* spare = spares[kind]) {
    spares[kind] = spare->next;
    return spare;
  }
  // The whole size of the class even when nothing is kept here, since the block may be given back on a thread that
  // keeps it for any request of its class.
  return ::operator new((kind + 1) * kStep);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = ClassOf(size);
  Spare* const first = kind == kClasses ? nullptr : spares[kind];
  const std::size_t count = first ? first->count + 1 : 1;
  if (kind == kClasses || !keepsBlocks || isThreadEnding || count * (kind + 1) * kStep > kMostKeptBytes) {
    return ::operator delete(block);
  }
  (void)&release;  // so that this thread gives its spare blocks back when it ends
  spares[kind] = new (block) Spare{first, count};
}

}  // namespace engine::BlockPool
