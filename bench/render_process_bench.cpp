// tarvik-render as a user runs it, a whole process each time, against a same-run reference:
// --list against GNU grep counting the "Edit " lines of the same warm file (read through a pipe,
// since grep stops at its first match when its output is /dev/null), and --all to PNG against
// the same --all traced. Each iteration runs both, one after the other, so that a machine
// whose speed drifts slows both alike; the ratio of their summed times is the figure to quote.
//
// The generated libraries (5, 50 and 200 MB) are written to the temporary folder once per run
// and removed at exit. Run with --benchmark_filter=Process. Peak memory is best read with
// /usr/bin/time -v: a spawned child counts its parent's pages until it runs its own program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "../tests/support/generated_library.h"
#include "process_run.h"

namespace {

using tarvik::bench::ProcessRun;
using tarvik::bench::Run;

constexpr int kLinesPerSection = 32;
// Sections of 32 lines take about 1.8 KB each.
constexpr double kBytesPerSection = 1792;
constexpr double kMegabyte = 1e6;

// A generated library of about the given size, written once and kept for the run.
const std::string& LibraryOf(int megabytes) {
  static std::map<int, std::string> paths;
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      for (const auto& [size, path] : paths) std::filesystem::remove(path, ignored);
    }
  } cleanup;
  auto found = paths.find(megabytes);
  if (found != paths.end()) return found->second;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tarvik_process_bench_" + std::to_string(::getpid()) + "_" +
                             std::to_string(megabytes) + ".scr"))
                               .string();
  const int sections = static_cast<int>(megabytes * kMegabyte / kBytesPerSection);
  // A file that could not be written is found missing by the benchmark.
  tarvik::testing::WriteLibraryFile(path, sections, kLinesPerSection);
  return paths[megabytes] = path;
}

void BM_ProcessListAgainstGrep(benchmark::State& state) {
  const std::string& library = LibraryOf(static_cast<int>(state.range(0)));
  std::error_code error;
  const auto fileBytes = static_cast<double>(std::filesystem::file_size(library, error));
  if (error) return state.SkipWithError("cannot write the generated library");
  const std::vector<std::string> list = {TARVIK_RENDER_EXE, library, "--list"};
  Run(list);  // both warm: the file in the page cache, the programs loaded once
  tarvik::bench::RunGrep(library);
  double listSeconds = 0;
  double grepSeconds = 0;
  for (auto _ : state) {
    const ProcessRun listed = Run(list);
    const ProcessRun counted = tarvik::bench::RunGrep(library);
    if (!listed.Ok || !counted.Ok) return state.SkipWithError("a process failed");
    state.SetIterationTime(listed.Seconds);
    listSeconds += listed.Seconds;
    grepSeconds += counted.Seconds;
  }
  state.counters["file_MB"] = fileBytes / kMegabyte;
  state.counters["grep_ms"] = 1000 * grepSeconds / static_cast<double>(state.iterations());
  state.counters["list_per_grep"] = listSeconds / grepSeconds;
}
BENCHMARK(BM_ProcessListAgainstGrep)
    ->Arg(5)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// Start-up: listing a script of one line, against /bin/true.
void BM_ProcessStartAgainstTrue(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tarvik_process_bench_tiny_" + std::to_string(::getpid()) + ".scr"))
                               .string();
  if (!tarvik::testing::WriteTextFile(path, "Edit 'R1.pac';\n")) {
    return state.SkipWithError("cannot write the script");
  }
  double listSeconds = 0;
  double trueSeconds = 0;
  for (auto _ : state) {
    const ProcessRun listed = Run({TARVIK_RENDER_EXE, path, "--list"});
    const ProcessRun nothing = Run({"/bin/true"});
    if (!listed.Ok || !nothing.Ok) return state.SkipWithError("a process failed");
    state.SetIterationTime(listed.Seconds);
    listSeconds += listed.Seconds;
    trueSeconds += nothing.Seconds;
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  state.counters["true_ms"] = 1000 * trueSeconds / static_cast<double>(state.iterations());
  state.counters["list_per_true"] = listSeconds / trueSeconds;
}
BENCHMARK(BM_ProcessStartAgainstTrue)->UseManualTime()->Unit(benchmark::kMillisecond);

// --all to PNG of 1,000 packages, against the same --all traced, which draws nothing.
void BM_ProcessAllPngAgainstTrace(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tarvik_process_bench_all_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string library = (folder / "library.scr").string();
  if (!tarvik::testing::WriteLibraryFile(library, 2000, kLinesPerSection)) {
    return state.SkipWithError("cannot write the generated library");
  }
  const std::string out = (folder / "out").string();
  double pngSeconds = 0;
  double traceSeconds = 0;
  for (auto _ : state) {
    const ProcessRun pictures = Run({TARVIK_RENDER_EXE, library, "--all", "-o", out});
    const ProcessRun traced = Run({TARVIK_RENDER_EXE, library, "--all", "--trace"});
    if (!pictures.Ok || !traced.Ok) return state.SkipWithError("a process failed");
    state.SetIterationTime(pictures.Seconds);
    pngSeconds += pictures.Seconds;
    traceSeconds += traced.Seconds;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  state.counters["trace_s"] = traceSeconds / static_cast<double>(state.iterations());
  state.counters["png_per_trace"] = pngSeconds / traceSeconds;
}
BENCHMARK(BM_ProcessAllPngAgainstTrace)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
