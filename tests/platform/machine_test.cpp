#include "platform/desktop/machine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace platform::desktop {
namespace {

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

// Pictures of a location, each with a small record beside it that outlives it, as the records of a run outlive the
// pictures of a location that is left.
TEST(LargeBlocks, GoBackToTheSystemWhenFreedEvenBetweenBlocksThatStay) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  ReturnLargeBlocksWhenFreed();
  constexpr size_t kPicture = 2 << 20;
  constexpr int kPictures = 32;
  // A location left earlier, whose freed pictures would teach the allocator to keep such blocks on the heap.
  std::make_unique<char[]>(4 * kPicture).reset();
  const long before = ResidentKilobytes();

  std::vector<std::unique_ptr<char[]>> pictures;
  std::vector<std::unique_ptr<char[]>> records;
  for (int picture = 0; picture < kPictures; ++picture) {
    pictures.push_back(std::make_unique<char[]>(kPicture));
    pictures.back()[kPicture - 1] = 1;
    records.push_back(std::make_unique<char[]>(256));
  }
  pictures.clear();

  EXPECT_LT(ResidentKilobytes() - before, static_cast<long>(kPictures * kPicture / 1024 / 8));
}

}  // namespace
}  // namespace platform::desktop
