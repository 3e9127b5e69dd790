#include "engine/core/block_pool.h"

#include <algorithm>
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

// A spare block holds the next one, and how many there are from it on.
struct Spare {
  Spare* next;
  std::size_t count;
};
static_assert(sizeof(Spare) <= kStep);

// Trivially destructible, so that they are still there for objects with static or thread storage that go last.
thread_local std::array<Spare*, kClasses> spares{};
// The blocks of each size that this thread has taken and not given back, and the most it has had out at once. A block
// given back on another thread counts there, so these are only a guide.
thread_local std::array<std::ptrdiff_t, kClasses> out{};
thread_local std::array<std::ptrdiff_t, kClasses> mostOut{};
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

std::size_t BytesOf(std::size_t kind) {
  return (kind + 1) * kStep;
}

std::size_t SparesOf(std::size_t kind) {
  return spares[kind] ? spares[kind]->count : 0;
}

void Keep(void* block, std::size_t kind) {
  (void)&release;  // so that this thread gives its spare blocks back when it ends
  spares[kind] = new (block) Spare{spares[kind], SparesOf(kind) + 1};
}

}  // namespace

void KeepBlocksOnThisThread(bool keeps) {
  keepsBlocks = keeps;
}

void* Take(std::size_t size) {
  const std::size_t kind = ClassOf(size);
  if (kind == kClasses) return ::operator new(size);
  mostOut[kind] = std::max(mostOut[kind], ++out[kind]);
  if (Spare* spare = spares[kind]) {
    spares[kind] = spare->next;
    return spare;
  }
  // The whole size of the class even when nothing is kept here, since the block may be given back on a thread that
  // keeps it for any request of its class.
  return ::operator new(BytesOf(kind));
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = ClassOf(size);
  if (kind != kClasses) --out[kind];
  if (kind == kClasses || !keepsBlocks || isThreadEnding || (SparesOf(kind) + 1) * BytesOf(kind) > kMostKeptBytes) {
    return ::operator delete(block);
  }
  Keep(block, kind);
}

void TopUp() {
  if (!keepsBlocks || isThreadEnding) return;
  for (std::size_t kind = 0; kind < kClasses; ++kind) {
    const auto wanted = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        2 * mostOut[kind] - out[kind], 0, static_cast<std::ptrdiff_t>(kMostKeptBytes / BytesOf(kind))));
    while (SparesOf(kind) < wanted) Keep(::operator new(BytesOf(kind)), kind);
  }
}

}  // namespace engine::BlockPool
