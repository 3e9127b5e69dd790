#include "engine/core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/block_pool_keeping.h"
#include "support/allocation_count.h"

namespace engine {
namespace {

// Runs on a thread of its own that keeps blocks, whatever the build, so that the sanitizer sees the pool's own work.
template <class F>
void OnKeepingThread(F work) {
  std::jthread([&work] {
    BlockPool::KeepBlocksOnThisThread(true);
    work();
  }).join();
}

TEST(BlockPool, GivesAKeptBlockToTheNextRequestOfItsSizeOnly) {
  OnKeepingThread([] {
    void* block = BlockPool::Take(40);
    std::memset(block, 1, 40);
    BlockPool::Give(block, 40);
    void* larger = BlockPool::Take(49);
    EXPECT_NE(larger, block);
    void* again = BlockPool::Take(48);
    EXPECT_EQ(again, block);
    std::memset(again, 2, 48);
    BlockPool::Give(again, 48);
    BlockPool::Give(larger, 49);
  });
}

TEST(BlockPool, KeepsABlockFromAThreadThatKeepsNoneForTheWholeOfItsSize) {
  void* block = nullptr;
  std::jthread([&block] {
    BlockPool::KeepBlocksOnThisThread(false);
    block = BlockPool::Take(17);
  }).join();
  OnKeepingThread([block] {
    BlockPool::Give(block, 17);
    void* again = BlockPool::Take(32);
    EXPECT_EQ(again, block);
    std::memset(again, 0, 32);
    BlockPool::Give(again, 32);
  });
}

// A thread that gives back what others take keeps only so many; the rest go back to the heap.
TEST(BlockPool, KeepsABoundedNumberOfBlocksOfEachSize) {
  std::vector<void*> blocks(1000);
  for (void*& block : blocks) block = BlockPool::Take(BlockPool::kLargestKept);
  OnKeepingThread([&blocks] {
    for (void* block : blocks) BlockPool::Give(block, BlockPool::kLargestKept);
    std::vector<void*> again(blocks.size());
    for (void*& block : again) block = BlockPool::Take(BlockPool::kLargestKept);
    EXPECT_NE(again.front(), blocks.back());
    EXPECT_TRUE(std::ranges::find(blocks, again.front()) != blocks.end());
    for (void* block : again) BlockPool::Give(block, BlockPool::kLargestKept);
  });
}

// Topped up in a frame that allocates anyway, the pool has blocks for a later, quiet frame that has more out at once
// than ever before: up to twice the most, and never more than it would keep of what was given back.
TEST(BlockPool, ToppedUpHoldsTwiceTheMostBlocksThatWereOutAtOnce) {
  const struct {
    std::size_t size;
    int mostOut, takenLater;
    long allocated;
  } cases[] = {
      {80, 10, 20, 0},
      {80, 10, 21, 1},
      {BlockPool::kLargestKept, 1000, 1000, 1000 - BlockPool::kMostKeptBytes / BlockPool::kLargestKept},
  };
  for (const auto& [size, mostOut, takenLater, allocated] : cases) {
    OnKeepingThread([&] {
      std::vector<void*> blocks;
      blocks.reserve(static_cast<std::size_t>(std::max(mostOut, takenLater)));
      for (int i = 0; i < mostOut; ++i) blocks.push_back(BlockPool::Take(size));
      for (void* block : blocks) BlockPool::Give(block, size);
      blocks.clear();
      BlockPool::TopUp();
      const long before = support::allocationCount;
      for (int i = 0; i < takenLater; ++i) blocks.push_back(BlockPool::Take(size));
      if (support::kCountsAllocations) {
        EXPECT_EQ(support::allocationCount - before, allocated) << takenLater << " of " << size << " bytes";
      }
      for (void* block : blocks) BlockPool::Give(block, size);
    });
  }
}

// The sanitizer's leak check finds the blocks of an ended thread that were not given back to the heap.
struct GivenAtThreadExit {
  void* block = BlockPool::Take(64);
  GivenAtThreadExit() = default;
  GivenAtThreadExit(const GivenAtThreadExit&) = delete;
  GivenAtThreadExit& operator=(const GivenAtThreadExit&) = delete;
  ~GivenAtThreadExit() { BlockPool::Give(block, 64); }
};

TEST(BlockPool, GivesItsBlocksBackWhenTheThreadEndsAlsoThoseThatComeLast) {
  for (int round = 0; round < 3; ++round) {
    OnKeepingThread([] {
      // Made before the pool keeps anything on this thread, so it goes after the pool's spare blocks.
      thread_local GivenAtThreadExit last;
      EXPECT_NE(last.block, nullptr);
      for (int size = 1; size <= static_cast<int>(BlockPool::kLargestKept); size += 7) {
        BlockPool::Give(BlockPool::Take(size), size);
      }
    });
  }
}

}  // namespace
}  // namespace engine
