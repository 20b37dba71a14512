// Reloading the same script again and again in one window. Each load takes the place of the
// script before and of its section records: the time of k reloads grows in proportion to k, never
// faster (the complexity fit below is expected to say O(N)), and the memory held stays that of one
// load however many follow.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/support/generated_library.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "peak_memory.h"

namespace {

constexpr int kSections = 2'000;
constexpr int kLinesPerSection = 20;
const QString kScriptName = QStringLiteral("reloaded.scr");

// The script, written once per run into a scratch folder.
class ReloadFolder {
 public:
  static const ReloadFolder& Get() {
    static const ReloadFolder kFolder;
    return kFolder;
  }

  QString Path() const { return scratch_.path(); }
  bool Ok() const { return ok_; }

 private:
  ReloadFolder() {
    ok_ = scratch_.isValid() && tarvik::testing::WriteLibraryFile(
                                    QDir(scratch_.path()).filePath(kScriptName).toStdString(),
                                    kSections, kLinesPerSection);
  }

  QTemporaryDir scratch_;
  bool ok_ = false;
};

// A shown window on the folder with the script selected once, its settings in a scratch folder.
struct Window {
  explicit Window(const QString& folder)
      : Form(std::make_unique<tarvik::TForm1>(Settings.filePath("config.ini"))) {
    Form->show();
    QApplication::processEvents();
    Form->DirEdt->Choose(folder);
    const auto found = Form->FileLst->findItems(kScriptName, Qt::MatchExactly);
    if (!found.isEmpty()) Form->FileLst->setCurrentItem(found.first());
    QApplication::processEvents();
  }

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// k reloads of the selected script, each as a double-click on it does, in a fresh window.
void BM_ReloadSameScript(benchmark::State& state) {
  const ReloadFolder& folder = ReloadFolder::Get();
  if (!folder.Ok()) {
    state.SkipWithError("cannot write the script");
    return;
  }
  const auto reloads = static_cast<int>(state.range(0));
  std::size_t records = 0;
  std::size_t perLoad = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>(folder.Path());
    perLoad = window->Form->State().PacRecords.size();
    state.ResumeTiming();
    for (int i = 0; i < reloads; ++i) {
      window->Form->FileLstDblClick();
      QApplication::processEvents();
    }
    state.PauseTiming();
    records = window->Form->State().PacRecords.size();
    window.reset();
    state.ResumeTiming();
  }
  if (perLoad == 0 || records != perLoad) {
    state.SkipWithError("a reload did not replace the records of the script before");
  }
  state.SetComplexityN(reloads);
  state.counters["records"] = static_cast<double>(records);
  state.counters["per_reload"] = benchmark::Counter(
      static_cast<double>(reloads),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReloadSameScript)
    ->ArgName("reloads")
    ->RangeMultiplier(2)
    ->Range(1, 64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

using tarvik::bench::PeakMiB;
using tarvik::bench::ResetPeak;

// A large script rewritten on disk and reloaded 100 times in one window: the peak over the storm
// against the peak of the first load, window included (peak_ratio, expected within 1.2).
void BM_ReloadStormMemory(benchmark::State& state) {
  constexpr int kStormSections = 100'000;
  constexpr int kStormLinesPerSection = 8;
  constexpr int kRewrites = 100;
  QTemporaryDir folder;
  const QString script = QDir(folder.path()).filePath(kScriptName);
  if (!folder.isValid() ||
      !tarvik::testing::WriteLibraryFile(script.toStdString(), kStormSections,
                                         kStormLinesPerSection) ||
      !ResetPeak()) {
    state.SkipWithError("cannot write the script or measure the peak");
    return;
  }
  double firstMiB = 0;
  double stormMiB = 0;
  std::size_t records = 0;
  for (auto _ : state) {
    Window window(folder.path());
    firstMiB = PeakMiB();
    ResetPeak();
    for (int i = 0; i < kRewrites; ++i) {
      tarvik::testing::WriteLibraryFile(script.toStdString(), kStormSections,
                                        kStormLinesPerSection);
      window.Form->FileLstDblClick();
      QApplication::processEvents();
    }
    stormMiB = PeakMiB();
    records = window.Form->State().PacRecords.size();
  }
  state.counters["first_load_peak_MiB"] = firstMiB;
  state.counters["storm_peak_MiB"] = stormMiB;
  state.counters["peak_ratio"] = firstMiB > 0 ? stormMiB / firstMiB : 0;
  state.counters["records_held"] = static_cast<double>(records);
}
BENCHMARK(BM_ReloadStormMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
