// Every input the fuzzers ever found trouble with, and the seed corpus, through every entry
// point of the core, so that a fixed fault stays fixed in the normal test runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/script/scanners.h"
#include "core/surface/recording_surface.h"
#include "fuzz/complete_input.h"
#include "fuzz/render_input.h"

namespace tarvik {
namespace {

// Collects the .scr files from the regressions and seeds folders under TARVIK_FUZZ_DIR and skips
// any other extension. The order is whatever directory_iterator yields, and a missing folder makes
// it throw, which fails the test.
std::vector<std::filesystem::path> FuzzInputs() {
  std::vector<std::filesystem::path> inputs;
  for (const char* folder : {"regressions", "seeds"}) {
    const auto dir = std::filesystem::path(TARVIK_FUZZ_DIR) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() == ".scr") inputs.push_back(entry.path());
    }
  }
  return inputs;
}

TEST(FuzzRegressions, EveryInputLoadsIndexesScansAndRenders) {
  const auto inputs = FuzzInputs();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(inputs.empty());
  for (const auto& path : inputs) {
    SCOPED_TRACE(path.string());
    // Binary mode keeps every byte, \r included, so the entry points see the stored input exactly.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();

    RecordingSurface surface;
    std::size_t calls = 0;
    // The callback adds the recorded calls to the running count and clears the surface each time
    // it runs, so calls is the total over every flush.
    fuzzing::RenderInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), surface,
                         [&] {
                           calls += surface.Calls().size();
                           surface.ClearCalls();
                         });
    // The callback has to run at least once with something recorded, or the count stays zero.
    EXPECT_GT(calls, 0u);  // the background at least is always painted

    // Fresh buffers for each line keep one line's results from carrying into the next. Only the
    // counts returned by ScanPoints and SplitWords are bounded; ScanNumbers only has to return.
    for (std::string_view line : SplitLines(text)) {
      NumberList numbers{};
      PointList points{};
      WordList words;
      std::string quoted;
      ScanNumbers(line, numbers, quoted);
      EXPECT_LE(ScanPoints(line, points), kMaxPoints);
      EXPECT_LE(SplitWords(line, words, quoted), kMaxWords);
    }
  }
}

// The complete drawing gets the same fuzz inputs plus every example script. Unlike the first test,
// no non-empty check is made on the combined list.
TEST(FuzzRegressions, EveryInputAndSampleDrawsInTheCompleteDrawing) {
  auto inputs = FuzzInputs();
  for (const auto& entry : std::filesystem::directory_iterator(TARVIK_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".scr") inputs.push_back(entry.path());
  }
  for (const auto& path : inputs) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    RecordingSurface surface;
    std::size_t calls = 0;
    fuzzing::DrawCompleteInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                               surface, [&] {
                                 calls += surface.Calls().size();
                                 surface.ClearCalls();
                               });
    EXPECT_GT(calls, 0u);
  }
}

}  // namespace
}  // namespace tarvik
