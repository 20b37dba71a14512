// Listing the parts of a large library in the complete drawing beside the classic list: 10,000
// sections of 100 lines, held in memory.
#include <benchmark/benchmark.h>

#include "../tests/support/generated_library.h"
#include "core/complete/complete_index.h"
#include "core/script/line_list.h"
#include "core/script/section_index.h"

namespace {

const tarvik::LineList& LargeLibrary() {
  static const tarvik::LineList kLines =
      tarvik::SplitLines(tarvik::testing::GenerateLibrary(10'000, 100));
  return kLines;
}

void BM_ClassicList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tarvik::LineList lines = LargeLibrary();
    state.ResumeTiming();
    tarvik::PacNameList names;
    tarvik::PacRecordList records;
    tarvik::BuildPacList(lines, names, records, tarvik::kPackages);
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ClassicList)->Unit(benchmark::kMillisecond);

void BM_CompleteList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tarvik::LineList lines = LargeLibrary();
    state.ResumeTiming();
    const tarvik::CompletePartList parts = tarvik::BuildCompleteList(lines, tarvik::kPackages);
    benchmark::DoNotOptimize(parts.data());
  }
}
BENCHMARK(BM_CompleteList)->Unit(benchmark::kMillisecond);

}  // namespace
