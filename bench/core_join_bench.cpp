// Joining one long chain of continued lines, which must take time in proportion to its length.

#include <benchmark/benchmark.h>

#include "../tests/support/generated_library.h"
#include "core/script/line_list.h"
#include "core/script/section_index.h"

namespace {

// Times JoinContinuedLines on a chain of state.range(0) lines, which Range with multiplier 10 sets
// to 1,000, 10,000 and 100,000 for the linear fit.
void BM_JoinContinuedChain(benchmark::State& state) {
  const int chainLines = static_cast<int>(state.range(0));
  const tarvik::LineList chain =
      tarvik::SplitLines(tarvik::testing::GenerateContinuedChain(chainLines));
  tarvik::LineList lines;
  for (auto _ : state) {
    state.PauseTiming();
    // The copy is untimed; it restores the unjoined chain before each pass, since the previous
    // pass joined lines in place.
    lines = chain;
    state.ResumeTiming();
    tarvik::JoinContinuedLines(lines);
    benchmark::DoNotOptimize(lines.front().data());
  }
  // Checked after the loop on the last pass only: a single remaining line means the whole chain
  // joined.
  if (lines.size() != 1) state.SkipWithError("the chain did not join into one line");
  state.SetComplexityN(chainLines);
  state.SetItemsProcessed(state.iterations() * chainLines);
}
BENCHMARK(BM_JoinContinuedChain)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
