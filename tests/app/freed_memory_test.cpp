// Memory freed by the window but allocated on a thread that has ended goes back to the system.
#include "app/freed_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "../support/hostile_inputs.h"

namespace tarvik {
namespace {

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(ReturnFreedMemory, GivesBackWhatAnEndedThreadFreedBetweenBlocksStillHeld) {
  if (testing::kUnderSanitizer) GTEST_SKIP() << "the sanitizers keep freed memory themselves";
  constexpr std::size_t kBlock = 4096;
  constexpr std::size_t kBlocks = 16 * 1024;
  std::vector<char*> blocks(kBlocks);
  // As a listing does: built on a thread that ends, then freed by the window, but for a few
  // blocks that stay, so that the freed pieces lie between held ones and cannot simply shrink.
  std::thread([&blocks] {
    for (char*& block : blocks) {
      block = static_cast<char*>(std::malloc(kBlock));
      for (std::size_t byte = 0; byte < kBlock; byte += 64) block[byte] = 1;
    }
  }).join();
  for (std::size_t i = 0; i < kBlocks; ++i) {
    if (i % 16 != 0) std::free(blocks[i]);
  }
  const std::size_t freed = kBlocks / 16 * 15 * kBlock;
  const std::size_t before = ResidentBytes();

  ReturnFreedMemory();

  const std::size_t after = ResidentBytes();
  EXPECT_GE(before, after + freed / 2)
      << "resident " << before / 1024 << " KiB before, " << after / 1024 << " KiB after";
  for (std::size_t i = 0; i < kBlocks; i += 16) std::free(blocks[i]);
}

}  // namespace
}  // namespace tarvik
