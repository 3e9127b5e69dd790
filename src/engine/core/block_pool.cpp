#include "engine/core/block_pool.h"

#include <array>

namespace engine::BlockPool {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = kLargestKept / kStep;

// A spare block holds the next one.
struct Spare {
  Spare* next;
};

// Trivially destructible, so that it is still there for objects with static storage that go last.
thread_local std::array<Spare*, kClasses> spares{};

#ifdef __SANITIZE_ADDRESS__
constexpr bool kKeepsBlocks = false;
#else
constexpr bool kKeepsBlocks = true;
#endif

// The size class of a block, or kClasses when it is not kept.
std::size_t ClassOf(std::size_t size) {
  if (!kKeepsBlocks || size == 0 || size > kLargestKept) return kClasses;
  return (size - 1) / kStep;
}

}  // namespace

void* Take(std::size_t size) {
  const std::size_t kind = ClassOf(size);
  if (kind == kClasses) return ::operator new(size);
  if (Spare* spare = spares[kind]) {
    spares[kind] = spare->next;
    return spare;
  }
  return ::operator new((kind + 1) * kStep);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = ClassOf(size);
  if (kind == kClasses) return ::operator delete(block);
  spares[kind] = new (block) Spare{spares[kind]};
}

}  // namespace engine::BlockPool
