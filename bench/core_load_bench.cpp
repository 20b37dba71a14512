// Loading and indexing a large library, the work done when the user selects a file.
//
// The library (10,000 sections of 100 lines, over 50 MB) is written to a temporary file once per
// run and removed at exit. BM_LoadAndIndex reports the peak resident size of the whole process,
// which writing the file (one section at a time) hardly raises; run it alone
// (--benchmark_filter=BM_LoadAndIndex) so that no other case has raised it first.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "../tests/support/generated_library.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/section_index.h"

namespace {

constexpr int kSections = 10'000;
constexpr int kLinesPerSection = 100;
constexpr double kMiB = 1024.0 * 1024.0;

class LargeLibraryFile {
 public:
  static const LargeLibraryFile& Get() {
    static const LargeLibraryFile kFile;
    return kFile;
  }

  LargeLibraryFile(const LargeLibraryFile&) = delete;
  LargeLibraryFile& operator=(const LargeLibraryFile&) = delete;

  ~LargeLibraryFile() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }

  const std::string& Path() const { return path_; }
  bool Ok() const { return ok_; }
  double Bytes() const { return static_cast<double>(bytes_); }

 private:
  LargeLibraryFile() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return;
    path_ = (folder / ("tarvik_bench_" + std::to_string(::getpid()) + ".scr")).string();
    if (!tarvik::testing::WriteLibraryFile(path_, kSections, kLinesPerSection)) return;
    bytes_ = std::filesystem::file_size(path_, error);
    ok_ = !error && bytes_ > 0;
  }

  std::string path_;
  bool ok_ = false;
  std::uintmax_t bytes_ = 0;
};

// The largest resident size the process has had so far, from the system's own accounting.
double ProcessPeakMiB() {
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Selecting a file: load it, find its unit, list its packages.
void BM_LoadAndIndex(benchmark::State& state) {
  const LargeLibraryFile& file = LargeLibraryFile::Get();
  if (!file.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  std::size_t sectionCount = 0;
  std::uint8_t unit = tarvik::kUnitNone;
  for (auto _ : state) {
    tarvik::LoadResult loaded = tarvik::LoadLineList(file.Path());
    unit = tarvik::DetectGridUnit(loaded.Lines);
    tarvik::PacNameList names;
    tarvik::PacRecordList records;
    tarvik::BuildPacList(loaded.Lines, names, records, tarvik::kPackages);
    benchmark::DoNotOptimize(unit);
    sectionCount = names.size();
    // Releasing the script belongs to loading the next file, not to this one.
    state.PauseTiming();
    loaded = tarvik::LoadResult();
    names = tarvik::PacNameList();
    records = tarvik::PacRecordList();
    state.ResumeTiming();
  }
  if (sectionCount != kSections / 2 || unit != tarvik::kUnitMm) {
    state.SkipWithError("the generated library did not index as expected");
    return;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Bytes()));
  state.counters["lines"] =
      static_cast<double>(tarvik::testing::GeneratedLibraryLines(kSections, kLinesPerSection));
  const double peakMiB = ProcessPeakMiB();
  state.counters["file_MiB"] = file.Bytes() / kMiB;
  state.counters["peak_MiB"] = peakMiB;
  state.counters["peak_per_file"] = peakMiB * kMiB / file.Bytes();
}
BENCHMARK(BM_LoadAndIndex)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Loading alone, to tell how the time of BM_LoadAndIndex divides.
void BM_LoadLineList(benchmark::State& state) {
  const LargeLibraryFile& file = LargeLibraryFile::Get();
  if (!file.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  std::size_t lineCount = 0;
  for (auto _ : state) {
    tarvik::LoadResult loaded = tarvik::LoadLineList(file.Path());
    lineCount = loaded.Lines.size();
    state.PauseTiming();
    loaded = tarvik::LoadResult();
    state.ResumeTiming();
  }
  if (static_cast<long long>(lineCount) !=
      tarvik::testing::GeneratedLibraryLines(kSections, kLinesPerSection)) {
    state.SkipWithError("the generated library did not load as expected");
    return;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Bytes()));
}
BENCHMARK(BM_LoadLineList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The first listing of a freshly loaded script, which also joins its continued lines. The script
// is reloaded outside the timing before each pass, so its lines lie in memory as after a load.
void BM_BuildPacListAfterLoad(benchmark::State& state) {
  const LargeLibraryFile& file = LargeLibraryFile::Get();
  if (!file.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  const int kind = static_cast<int>(state.range(0));
  std::size_t sectionCount = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tarvik::LoadResult loaded = tarvik::LoadLineList(file.Path());
    tarvik::PacNameList names;
    tarvik::PacRecordList records;
    state.ResumeTiming();
    tarvik::BuildPacList(loaded.Lines, names, records, kind);
    sectionCount = names.size();
    state.PauseTiming();
    loaded = tarvik::LoadResult();
    names = tarvik::PacNameList();
    records = tarvik::PacRecordList();
    state.ResumeTiming();
  }
  if (sectionCount != kSections / 2) state.SkipWithError("unexpected number of sections");
}
BENCHMARK(BM_BuildPacListAfterLoad)
    ->Arg(tarvik::kPackages)
    ->Arg(tarvik::kSymbols)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Listing again a script already in memory, as switching between packages and symbols does: its
// continued lines are already joined.
void BM_RebuildPacList(benchmark::State& state) {
  const LargeLibraryFile& file = LargeLibraryFile::Get();
  tarvik::LoadResult loaded = tarvik::LoadLineList(file.Path());
  if (!file.Ok() || !loaded.Ok()) {
    state.SkipWithError("cannot load the generated library");
    return;
  }
  const int kind = static_cast<int>(state.range(0));
  tarvik::PacNameList names;
  tarvik::PacRecordList records;
  tarvik::BuildPacList(loaded.Lines, names, records, tarvik::kPackages);
  for (auto _ : state) {
    tarvik::BuildPacList(loaded.Lines, names, records, kind);
    benchmark::DoNotOptimize(names.data());
  }
  if (names.size() != kSections / 2) state.SkipWithError("unexpected number of sections");
  state.counters["lines"] = static_cast<double>(loaded.Lines.size());
}
BENCHMARK(BM_RebuildPacList)
    ->Arg(tarvik::kPackages)
    ->Arg(tarvik::kSymbols)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
