#include <cstdlib>
#include <new>

#include "engine/ui/layout/layout.h"
#include "support/benchmark_scene.h"
#include "support/render_test.h"

namespace {

thread_local long allocationCount = 0;

}  // namespace

// The address sanitizer has an operator new of its own, whose checks are worth more than this count.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++allocationCount;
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

namespace engine {
namespace {

using FrameCostTest = support::RenderTest;

TEST_F(FrameCostTest, ABusySceneTakesFewCallsAndAStillFrameAllocatesAndLaysOutNothing) {
  support::MakeBenchmarkScene();
  const auto frame = [this] {
    Step();
    renderer.Draw(540, 1024);
  };
  frame();
  frame();

  const int rebuilds = Layout::RebuildCount();
  const long allocations = allocationCount;
  frame();
  EXPECT_EQ(allocationCount - allocations, 0);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
  EXPECT_GT(renderer.Stats().quads, 600);
  EXPECT_LE(renderer.Stats().drawCalls, 10);
}

}  // namespace
}  // namespace engine
