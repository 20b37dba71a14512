// Listing the parts of a large library in the complete drawing beside the classic list: 10,000
// sections of 100 lines, held in memory.
#include <benchmark/benchmark.h>

#include "../tests/support/generated_library.h"
#include "core/complete/complete_index.h"
#include "core/script/line_list.h"
#include "core/script/script_index.h"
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

// The same two listings from a script's index, as the window lists a loaded script.
const tarvik::ScriptIndex& LargeIndex() {
  static const tarvik::ScriptIndex kIndex(tarvik::testing::GenerateLibrary(10'000, 100));
  return kIndex;
}

void BM_ClassicListFromIndex(benchmark::State& state) {
  LargeIndex();  // built before the timing starts
  for (auto _ : state) {
    tarvik::PacNameList names;
    tarvik::PacRecordList records;
    LargeIndex().ListSections(tarvik::kPackages, names, records);
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ClassicListFromIndex)->Unit(benchmark::kMillisecond);

void BM_CompleteListFromIndex(benchmark::State& state) {
  LargeIndex();
  for (auto _ : state) {
    const tarvik::CompletePartList parts =
        tarvik::BuildCompleteList(LargeIndex(), tarvik::kPackages);
    benchmark::DoNotOptimize(parts.data());
  }
}
BENCHMARK(BM_CompleteListFromIndex)->Unit(benchmark::kMillisecond);

// The same listing from the lines the index marks, its settings left to be settled when wanted,
// as the window lists for drawing.
void BM_CompleteListFromMarkedLines(benchmark::State& state) {
  LargeIndex();
  for (auto _ : state) {
    const tarvik::CompletePartList parts = tarvik::ListMarkedParts(LargeIndex(), tarvik::kPackages);
    benchmark::DoNotOptimize(parts.data());
  }
}
BENCHMARK(BM_CompleteListFromMarkedLines)->Unit(benchmark::kMillisecond);

// Every kind at once without the settings, as Find in folder lists.
void BM_CompleteListForFinding(benchmark::State& state) {
  LargeIndex();
  for (auto _ : state) {
    const tarvik::CompletePartList parts =
        tarvik::BuildCompleteList(LargeIndex(), tarvik::kEveryKind, tarvik::ListedFor::kFinding);
    benchmark::DoNotOptimize(parts.data());
  }
}
BENCHMARK(BM_CompleteListForFinding)->Unit(benchmark::kMillisecond);

}  // namespace
