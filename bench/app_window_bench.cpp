// The window's response to the user: from a click on a section to the repainted picture, and
// from selecting a large script to its section list on screen.
//
// The generated library (10,000 sections of 100 lines, over 50 MB) is written to a scratch
// folder once per run and removed at exit. Set TARVIK_BENCH_KEEP_LIBRARY to a folder to write it
// there and keep it, so another tool can be timed on the very same file.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../tests/support/generated_library.h"
#include "app/complete_drawing.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/picture_zoom.h"
#include "app/preview_picture.h"
#include "core/script/pac_info.h"
#include "peak_memory.h"

namespace {

constexpr int kGeneratedSections = 10'000;
constexpr int kGeneratedLinesPerSection = 100;
const QString kGeneratedName = QStringLiteral("generated_10k.scr");

// The folder holding the generated library.
class GeneratedFolder {
 public:
  static const GeneratedFolder& Get() {
    static const GeneratedFolder kFolder;
    return kFolder;
  }

  const QString& Path() const { return path_; }
  bool Ok() const { return ok_; }
  qint64 Bytes() const { return QFileInfo(QDir(path_).filePath(kGeneratedName)).size(); }

 private:
  GeneratedFolder() {
    const QString keep = qEnvironmentVariable("TARVIK_BENCH_KEEP_LIBRARY");
    if (keep.isEmpty()) {
      scratch_ = std::make_unique<QTemporaryDir>();
      if (!scratch_->isValid()) return;
      path_ = scratch_->path();
    } else {
      if (!QDir().mkpath(keep)) return;
      path_ = QDir(keep).absolutePath();
    }
    const QString file = QDir(path_).filePath(kGeneratedName);
    ok_ = tarvik::testing::WriteLibraryFile(file.toStdString(), kGeneratedSections,
                                            kGeneratedLinesPerSection);
  }

  std::unique_ptr<QTemporaryDir> scratch_;
  QString path_;
  bool ok_ = false;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// A shown window whose settings go to a scratch folder, listing the given folder.
struct Window {
  explicit Window(const QString& folder)
      : Form(std::make_unique<tarvik::TForm1>(Settings.filePath("config.ini"))) {
    Form->show();
    QApplication::processEvents();
    Form->DirEdt->Choose(folder);
  }

  // Selects the file as a user's click does; false when it is not listed.
  bool Select(const QString& name) {
    const auto found = Form->FileLst->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    Form->FileLst->setCurrentItem(found.first());
    QApplication::processEvents();
    return true;
  }

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// Clicks through the sections of one kind in a file, a different section each time, and lets
// the window repaint what changed.
void ClickSections(benchmark::State& state, const QString& folder, const QString& file, int kind) {
  Window window(folder);
  if (!window.Select(file)) {
    state.SkipWithError("file not listed");
    return;
  }
  tarvik::TForm1& form = *window.Form;
  (kind == tarvik::kSymbols ? form.TypeObjet_Symbols : form.TypeObjet_Packages)->click();
  QApplication::processEvents();
  const int count = form.LST->Count();
  if (count == 0) {
    state.SkipWithError("no sections of this kind");
    return;
  }
  PaintCounter paints(form.I);
  // A stride prime to the count visits every section, far apart in the file.
  const int stride = count > 7919 && count % 7919 != 0 ? 7919 : 1;
  int row = form.LST->CurrentRow();
  for (auto _ : state) {
    row = (row + stride) % count;
    if (row == form.LST->CurrentRow()) {
      form.LSTClick();  // a click on the one section there is
    } else {
      form.LST->SetCurrentRow(row);
    }
    QApplication::processEvents();
  }
  if (paints.Count < static_cast<int>(state.iterations())) {
    state.SkipWithError("the picture was not repainted on every click");
  }
  state.counters["sections"] = count;
}

// Clicks the shown section again and again, as a user does to look once more; the picture is
// drawn anew each time, in a view it was drawn in before.
void BM_ClickShownSectionAgain(benchmark::State& state) {
  Window window(QStringLiteral(TARVIK_EXAMPLES_DIR));
  if (!window.Select(QStringLiteral("logic_mil.scr"))) {
    state.SkipWithError("file not listed");
    return;
  }
  tarvik::TForm1& form = *window.Form;
  PaintCounter paints(form.I);
  for (auto _ : state) {
    form.LSTClick();
    QApplication::processEvents();
  }
  if (paints.Count < static_cast<int>(state.iterations())) {
    state.SkipWithError("the picture was not repainted on every click");
  }
}
BENCHMARK(BM_ClickShownSectionAgain)->Unit(benchmark::kMillisecond);

void BM_ClickSectionExample(benchmark::State& state, const QString& file, int kind) {
  ClickSections(state, QStringLiteral(TARVIK_EXAMPLES_DIR), file, kind);
}

void BM_ClickSectionGenerated(benchmark::State& state) {
  const GeneratedFolder& folder = GeneratedFolder::Get();
  if (!folder.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  ClickSections(state, folder.Path(), kGeneratedName, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ClickSectionGenerated)
    ->ArgName("kind")
    ->Arg(tarvik::kPackages)
    ->Arg(tarvik::kSymbols)
    ->Unit(benchmark::kMillisecond);

// Selecting the 50 MB script in a window that has loaded nothing yet, until its packages are
// listed and the first one is drawn.
void BM_SelectLargeScriptFirstTime(benchmark::State& state) {
  const GeneratedFolder& folder = GeneratedFolder::Get();
  if (!folder.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  int sections = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>(folder.Path());
    QApplication::processEvents();
    state.ResumeTiming();
    if (!window->Select(kGeneratedName)) {
      state.SkipWithError("file not listed");
      break;
    }
    state.PauseTiming();
    sections = window->Form->LST->Count();
    window.reset();
    state.ResumeTiming();
  }
  if (sections != kGeneratedSections / 2) state.SkipWithError("wrong section count");
  state.counters["MB"] = static_cast<double>(folder.Bytes()) / 1e6;
}
BENCHMARK(BM_SelectLargeScriptFirstTime)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Selecting the 50 MB script again and again in one window, until its packages are listed and
// the first one is drawn; each selection also releases the lines of the one before.
void BM_SelectLargeScript(benchmark::State& state) {
  const GeneratedFolder& folder = GeneratedFolder::Get();
  if (!folder.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return;
  }
  Window window(folder.Path());
  tarvik::TForm1& form = *window.Form;
  const auto found = form.FileLst->findItems(kGeneratedName, Qt::MatchExactly);
  if (found.isEmpty()) {
    state.SkipWithError("file not listed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    form.FileLst->setCurrentRow(-1);
    QApplication::processEvents();
    state.ResumeTiming();
    form.FileLst->setCurrentItem(found.first());
    QApplication::processEvents();
  }
  if (form.LST->Count() != kGeneratedSections / 2) state.SkipWithError("wrong section count");
  state.counters["MB"] = static_cast<double>(folder.Bytes()) / 1e6;
  state.counters["sections"] = form.LST->Count();
}
BENCHMARK(BM_SelectLargeScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

using tarvik::bench::PeakMiB;
using tarvik::bench::ResetPeak;

// The window's peak while a script of the folder is selected, until its part is in the memo and
// drawn, in the classic drawing or the complete one; 0 when the part was not listed.
double SelectionPeakMiB(const QString& folder, const QString& name, bool complete) {
  auto window = std::make_unique<Window>(folder);
  if (window->Form->Complete->On() != complete) window->Form->Complete->CompleteAct->trigger();
  QApplication::processEvents();
  // What the runs before left to the allocator is given back, so that the peak starts afresh.
  malloc_trim(0);
  ResetPeak();
  if (!window->Select(name) || window->Form->LST->Count() != 1) return 0;
  return PeakMiB();
}

// Runs write in a child process, so that the memory writing a large script takes is not left
// with this process's allocator to swell the peaks measured after it.
bool WriteInChildProcess(const std::function<bool(const std::string&)>& write,
                         const std::string& file) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) _exit(write(file) ? 0 : 1);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What selecting a script of one part costs, until the part is in the memo and drawn, in the
// classic drawing (complete:0) or the complete one (complete:1): peak_MiB is the window's peak
// over it, the window alone included; tiny_MiB the same for a script of one small part, in the
// same run; per_file what the part costs above the small one, in sizes of its file.
void MeasurePartCost(benchmark::State& state,
                     const std::function<bool(const std::string&)>& write) {
  const bool complete = state.range(0) != 0;
  const QString part = QStringLiteral("part.scr");
  const QString tiny = QStringLiteral("tiny_part.scr");
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(part);
  if (!folder.isValid() || !WriteInChildProcess(write, file.toStdString()) ||
      !tarvik::testing::WriteLibraryFile(QDir(folder.path()).filePath(tiny).toStdString(), 1, 20)) {
    state.SkipWithError("cannot write the scripts");
    return;
  }
  double tinyMiB = 0;
  double peakMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tinyMiB = SelectionPeakMiB(folder.path(), tiny, complete);
    state.ResumeTiming();
    peakMiB = SelectionPeakMiB(folder.path(), part, complete);
    if (tinyMiB == 0 || peakMiB == 0) {
      state.SkipWithError("the part was not listed");
      break;
    }
  }
  const double fileMiB = static_cast<double>(QFileInfo(file).size()) / (1 << 20);
  state.counters["file_MiB"] = fileMiB;
  state.counters["tiny_MiB"] = tinyMiB;
  state.counters["peak_MiB"] = peakMiB;
  state.counters["per_file"] = (peakMiB - tinyMiB) / fileMiB;
}

// A part of about 100 MB of ordinary lines.
void BM_SelectScriptOfOneHugePart(benchmark::State& state) {
  constexpr int kHugePartLines = 1'850'000;
  MeasurePartCost(state, [](const std::string& file) {
    return tarvik::testing::WriteLibraryFile(file, 1, kHugePartLines);
  });
}
BENCHMARK(BM_SelectScriptOfOneHugePart)
    ->ArgName("complete")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// A part that is one wire of a million points on one line, about 14 MB.
void BM_SelectScriptOfOneLongWire(benchmark::State& state) {
  constexpr int kWirePoints = 1'000'000;
  MeasurePartCost(state, [](const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << "Grid mil;\nEdit 'WIRE.pac';\nLayer 21;\nWire 10";
    for (int i = 0; i < kWirePoints; ++i) {
      out << " (" << (i * 37) % 10000 - 5000 << ' ' << (i * 91) % 10000 - 5000 << ')';
    }
    out << ";\n";
    return static_cast<bool>(out.flush());
  });
}
BENCHMARK(BM_SelectScriptOfOneLongWire)
    ->ArgName("complete")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// Zooming a small part in to 800%, on a window of 800 by 700, until it is drawn: bitmap_MiB is
// what the picture's bitmap holds, peak_MiB the window's peak over the zoom above what it held
// before. The whole picture at 800% would be 4000 by 4000 pixels, 61 MiB.
void BM_ZoomInToEightTimes(benchmark::State& state) {
  double bitmapMiB = 0;
  double peakMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Window window(QStringLiteral(TARVIK_EXAMPLES_DIR));
    if (!window.Select(QStringLiteral("logic_mil.scr"))) {
      state.SkipWithError("file not listed");
      break;
    }
    window.Form->resize(800, 700);
    QApplication::processEvents();
    ResetPeak();
    const double beforeMiB = PeakMiB();
    state.ResumeTiming();
    window.Form->Zoom->ZoomTo(8);
    QApplication::processEvents();
    state.PauseTiming();
    peakMiB = PeakMiB() - beforeMiB;
    bitmapMiB = static_cast<double>(window.Form->I->Shown().sizeInBytes()) / (1 << 20);
    state.ResumeTiming();
  }
  state.counters["bitmap_MiB"] = bitmapMiB;
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_ZoomInToEightTimes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Selecting a script whose first part has a name of 20 MiB, until it is listed, shown in the
// title, the memo and the picture, and its row painted; peak_MiB as above.
void BM_SelectScriptOfHugePartName(benchmark::State& state) {
  constexpr std::size_t kNameBytes = std::size_t{20} << 20;
  const QString name = QStringLiteral("huge_name.scr");
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(name);
  {
    std::ofstream out(file.toStdString(), std::ios::binary);
    out << "Edit '" << std::string(kNameBytes, 'N') << ".pac';\nWire 1 (0 0) (1 1);\n"
        << "Edit 'SMALL.pac';\nWire 1 (0 0) (1 1);\n";
    if (!folder.isValid() || !out.flush()) {
      state.SkipWithError("cannot write the script");
      return;
    }
  }
  double beforeMiB = 0;
  double peakMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>(folder.path());
    QApplication::processEvents();
    ResetPeak();
    beforeMiB = PeakMiB();
    state.ResumeTiming();
    if (!window->Select(name) || window->Form->LST->Count() != 2) {
      state.SkipWithError("the parts were not listed");
      break;
    }
    window->Form->LST->repaint();
    window->Form->LST->ItemData(0, Qt::ToolTipRole);
    QApplication::processEvents();
    state.PauseTiming();
    peakMiB = PeakMiB();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["name_MiB"] = static_cast<double>(kNameBytes) / (1 << 20);
  state.counters["before_MiB"] = beforeMiB;
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_SelectScriptOfHugePartName)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Selecting a script of about 4 MiB in the complete drawing whose first part's description opens
// a quote it never closes, so that the description runs over the rest of the part, until the
// part is listed, shown, drawn and its tooltip asked for.
void BM_SelectScriptOfUnclosedDescription(benchmark::State& state) {
  constexpr std::size_t kScriptBytes = std::size_t{4} << 20;
  const QString name = QStringLiteral("unclosed.scr");
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(name);
  {
    std::ofstream out(file.toStdString(), std::ios::binary);
    out << "Grid mm;\nEdit 'OPEN.pac';\nDescription 'a quote never closed;\n";
    for (std::size_t written = 0; written < kScriptBytes; written += 30) {
      out << "Remark 'not drawn', it says;\n";
    }
    out << "Edit 'AFTER.pac';\nWire 1 (0 0) (1 1);\n";
    if (!folder.isValid() || !out.flush()) {
      state.SkipWithError("cannot write the script");
      return;
    }
  }
  double peakMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>(folder.path());
    window->Form->Complete->SetOn(true);
    QApplication::processEvents();
    ResetPeak();
    state.ResumeTiming();
    if (!window->Select(name) || window->Form->LST->Count() != 2) {
      state.SkipWithError("the parts were not listed");
      break;
    }
    window->Form->LST->ItemData(0, Qt::ToolTipRole);
    window->Form->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    peakMiB = PeakMiB();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["script_MiB"] = static_cast<double>(kScriptBytes) / (1 << 20);
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_SelectScriptOfUnclosedDescription)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// One click benchmark for each kind of each example script.
const bool kExamplesRegistered = [] {
  const QDir examples(QStringLiteral(TARVIK_EXAMPLES_DIR));
  for (const QString& file : examples.entryList({QStringLiteral("*.scr")}, QDir::Files)) {
    for (const int kind : {tarvik::kPackages, tarvik::kSymbols}) {
      const std::string name = "BM_ClickSectionExample/" + file.toStdString() +
                               (kind == tarvik::kPackages ? "/packages" : "/symbols");
      benchmark::RegisterBenchmark(name.c_str(), BM_ClickSectionExample, file, kind)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
