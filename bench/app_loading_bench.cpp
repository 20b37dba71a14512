// Opening a large script in the window with the complete drawing on, against references measured
// in the same run on the very same file: GNU grep counting its "Edit " lines, the classic open,
// and the window before it has loaded anything. Each figure to quote is a ratio:
//
//   complete_per_classic  the complete open over the classic open (goal: at most 1.5)
//   peak_per_file         the peak above the empty window over the file's size (at most 1.5)
//   switch_per_grep       Ctrl+D on the loaded script until the list is filled, over grep (0.5)
//   longest_wait_ms       the longest the event loop did not turn meanwhile (at most 100)
//   growth_after_20       the resident size after 20 switches of kind and drawing over that
//                         after the first (at most 1.1)
//   find_per_grep         Find in folder's search of the file in the complete drawing over grep
//                         (at most 1.5)
//   classic_switch_per_grep  a switch between Packages and Symbols in the classic drawing over
//                         grep: what filling the list costs any drawing, for switch_per_grep
//
// The generated libraries (50 and 200 MB) are written to a scratch folder and removed at the end.
// Run with --benchmark_filter=Loading. The window's first show with a 200 MB script named on the
// command line is timed against the empty window's below.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "../tests/support/generated_library.h"
#include "app/complete_drawing.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "core/script/section_search.h"
#include "peak_memory.h"
#include "process_run.h"

namespace {

using tarvik::bench::PeakMiB;
using tarvik::bench::ResetPeak;
using tarvik::bench::ResidentMiB;

constexpr int kLinesPerSection = 32;
constexpr double kBytesPerSection = 1792;  // what a section of 32 lines takes, about
constexpr double kMegabyte = 1e6;
const QString kName = QStringLiteral("library.scr");

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A shown window whose settings go to a scratch folder, listing the given folder, in the drawing
// asked for.
struct Window {
  Window(const QString& folder, bool complete)
      : Form(std::make_unique<tarvik::TForm1>(Settings.filePath("config.ini"))) {
    Form->Complete->SetOn(complete);
    Form->show();
    QApplication::processEvents();
    Form->DirEdt->Choose(folder);
    QApplication::processEvents();
  }

  // Selects the file as a user's click does and returns the seconds until it is listed.
  double Open() {
    const auto found = Form->FileLst->findItems(kName, Qt::MatchExactly);
    if (found.isEmpty()) return -1;
    const Clock::time_point start = Clock::now();
    Form->FileLst->setCurrentItem(found.first());
    QApplication::processEvents();
    return SecondsSince(start);
  }

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// The longest time between two turns of the event loop while it runs.
class EventLoopWatch {
 public:
  EventLoopWatch() {
    timer_.setInterval(std::chrono::milliseconds(5));
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longestMs_ = std::max(longestMs_, static_cast<double>(since_.restart()));
    });
    since_.start();
    timer_.start();
  }
  double LongestMs() {
    longestMs_ = std::max(longestMs_, static_cast<double>(since_.elapsed()));
    return longestMs_;
  }

 private:
  QTimer timer_;
  QElapsedTimer since_;
  double longestMs_ = 0;
};

void BM_LoadingCompleteAgainstReferences(benchmark::State& state) {
  QTemporaryDir folder;
  const std::string path = QDir(folder.path()).filePath(kName).toStdString();
  const int sections =
      static_cast<int>(static_cast<double>(state.range(0)) * kMegabyte / kBytesPerSection);
  if (!folder.isValid() || !tarvik::testing::WriteLibraryFile(path, sections, kLinesPerSection)) {
    return state.SkipWithError("cannot write the generated library");
  }
  const auto fileMiB =
      static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / (1 << 20);
  tarvik::bench::RunGrep(path);  // the file warm in the page cache
  double grep = 0;
  double classic = 0;
  double complete = 0;
  double peakAbove = 0;
  double switched = 0;
  double longestWait = 0;
  double growth = 0;
  double find = 0;
  double classicSwitch = 0;
  for (auto _ : state) {
    const tarvik::bench::ProcessRun counted = tarvik::bench::RunGrep(path);
    if (!counted.Ok) return state.SkipWithError("grep failed");
    grep += counted.Seconds;
    {
      Window window(folder.path(), false);
      classic += window.Open();
    }
    {
      Window window(folder.path(), true);
      ResetPeak();
      const double empty = PeakMiB();
      complete += window.Open();
      peakAbove = std::max(peakAbove, PeakMiB() - empty);
    }
    {
      const Clock::time_point start = Clock::now();
      const tarvik::ScriptSearchResult found = tarvik::SearchScriptFile(
          path, tarvik::SectionMatcher("no such part"), tarvik::Drawing::kComplete);
      find += SecondsSince(start);
      if (!found.Ok()) return state.SkipWithError("the search failed");
    }
    Window window(folder.path(), false);
    window.Open();
    {
      const Clock::time_point start = Clock::now();
      window.Form->TypeObjet_Symbols->click();
      window.Form->TypeObjet_Packages->click();
      classicSwitch += SecondsSince(start) / 2;
    }
    {
      EventLoopWatch watch;
      const Clock::time_point start = Clock::now();
      window.Form->Complete->CompleteAct->trigger();  // Ctrl+D
      switched += SecondsSince(start);
      longestWait = std::max(longestWait, watch.LongestMs());
    }
    if (window.Form->LST->Count() == 0) return state.SkipWithError("nothing listed");
    const double afterFirst = ResidentMiB();
    for (int i = 0; i < 20; ++i) {
      if (i % 3 == 2) {
        window.Form->Complete->CompleteAct->trigger();
      } else {
        (i % 3 == 0 ? window.Form->TypeObjet_Symbols : window.Form->TypeObjet_Packages)->click();
      }
      QApplication::processEvents();
    }
    growth = std::max(growth, ResidentMiB() / afterFirst);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["file_MiB"] = fileMiB;
  state.counters["grep_ms"] = 1000 * grep / runs;
  state.counters["classic_ms"] = 1000 * classic / runs;
  state.counters["complete_ms"] = 1000 * complete / runs;
  state.counters["complete_per_classic"] = complete / classic;
  state.counters["peak_per_file"] = peakAbove / fileMiB;
  state.counters["switch_per_grep"] = switched / grep;
  state.counters["longest_wait_ms"] = longestWait;
  state.counters["growth_after_20"] = growth;
  state.counters["find_per_grep"] = find / grep;
  state.counters["classic_switch_per_grep"] = classicSwitch / grep;
}
BENCHMARK(BM_LoadingCompleteAgainstReferences)
    ->ArgName("MB")
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// When the window is first painted.
class FirstPaint : public QObject {
 public:
  std::optional<Clock::time_point> At;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !At) At = Clock::now();
    return QObject::eventFilter(watched, event);
  }
};

// From the start of a window given a 200 MB script, as "tarvik FILE.scr" starts, until it is
// first painted, against the same for a window given nothing: first_show_per_empty. listed_ms is
// the time until its list is filled.
void BM_LoadingFirstShowAgainstEmptyWindow(benchmark::State& state) {
  constexpr int kWaitMs = 60000;
  QTemporaryDir folder;
  const std::string path = QDir(folder.path()).filePath(kName).toStdString();
  const int sections = static_cast<int>(200 * kMegabyte / kBytesPerSection);
  if (!folder.isValid() || !tarvik::testing::WriteLibraryFile(path, sections, kLinesPerSection)) {
    return state.SkipWithError("cannot write the generated library");
  }
  tarvik::bench::RunGrep(path);  // the file warm in the page cache
  double withScript = 0;
  double empty = 0;
  double listed = 0;
  const auto shownAfter = [&](const QByteArray& openPath) {
    QTemporaryDir settings;
    const Clock::time_point start = Clock::now();
    tarvik::TForm1 form(settings.filePath("config.ini"), openPath, nullptr,
                        tarvik::TForm1::StartOpening::kOnceShown);
    FirstPaint painted;
    form.installEventFilter(&painted);
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form, kWaitMs) &&
                         QTest::qWaitFor([&] { return painted.At.has_value(); }, kWaitMs);
    const double shown = exposed ? std::chrono::duration<double>(*painted.At - start).count() : -1;
    bool filled = true;
    if (!openPath.isEmpty()) {
      filled = QTest::qWaitFor([&] { return form.LST->Count() > 0; }, kWaitMs);
      listed += SecondsSince(start);
    }
    return exposed && filled ? shown : -1;
  };
  // The process's first window takes longest, whatever it is given (fonts, styles, plugins):
  // one is shown before the timed ones, which then compare like with like.
  if (shownAfter(QByteArray()) < 0) return state.SkipWithError("the window did not show");
  for (auto _ : state) {
    withScript += shownAfter(QByteArray::fromStdString(path));
    empty += shownAfter(QByteArray());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["empty_ms"] = 1000 * empty / runs;
  state.counters["first_show_ms"] = 1000 * withScript / runs;
  state.counters["first_show_per_empty"] = withScript / empty;
  state.counters["listed_ms"] = 1000 * listed / runs;
}
BENCHMARK(BM_LoadingFirstShowAgainstEmptyWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
