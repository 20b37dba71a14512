// Large blocks are taken from the heap, mapped on their own or put in huge pages by their size,
// and each goes back the way it was taken.
#include "core/script/large_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <numeric>
#include <vector>

namespace tarvik {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(LargeMemory, EveryBlockHoldsItsBytesAndGoesBack) {
  for (const std::size_t size :
       {std::size_t{4096}, kMiB - 1, kMiB, 3 * kMiB + 5, 4 * kMiB - 1, 4 * kMiB, 9 * kMiB + 3}) {
    auto* bytes = static_cast<unsigned char*>(AllocateLarge(size));
    ASSERT_NE(bytes, nullptr) << size;
    std::memset(bytes, 0xA5, size);
    bytes[size - 1] = 0x5A;
    EXPECT_EQ(bytes[0], 0xA5) << size;
    EXPECT_EQ(bytes[size / 2], 0xA5) << size;
    EXPECT_EQ(bytes[size - 1], 0x5A) << size;
    FreeLarge(bytes, size);
  }
  FreeLarge(nullptr, kMiB);
}

// A vector that grows through every way of taking a block keeps what it held at each move.
TEST(LargeMemory, AVectorKeepsItsValuesAsItGrowsThroughEverySize) {
  std::vector<std::size_t, LargeAllocator<std::size_t>> values;
  const std::size_t count = 6 * kMiB / sizeof(std::size_t);
  for (std::size_t i = 0; i < count; ++i) values.push_back(i);
  std::vector<std::size_t, LargeAllocator<std::size_t>> copy = values;
  values.clear();
  values.shrink_to_fit();
  ASSERT_EQ(copy.size(), count);
  EXPECT_EQ(std::accumulate(copy.begin(), copy.end(), std::size_t{0}), count * (count - 1) / 2);
}

}  // namespace
}  // namespace tarvik
