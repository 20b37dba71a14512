// Finding parts: a keystroke in the section filter over 10,000 sections and over 110,000
// packages of a 200 MB script, from the key to the narrowed list with its first match drawn and
// the window painted; and "Find in folder" over 100 scripts of 1 MiB, from Enter to the hits
// listed.
//
// On the 110,000 packages the goal is one frame (16 ms) a key, the first key after listing too.
// Two references are measured in the same run on the same window: matching every listed record
// with the filter's matcher and nothing else (what any filter must at least do, with no list to
// fill), and one paint of the list as it stands.
//
// The scripts are generated into scratch folders once per run and removed at exit. The folder
// search reads them from the page cache, as it does for a folder browsed a moment before.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "../tests/support/generated_library.h"
#include "app/dir_edit.h"
#include "app/find_in_folder_dialog.h"
#include "app/mainform.h"
#include "app/match_pattern.h"
#include "app/section_list_box.h"
#include "core/script/pac_info.h"
#include "core/script/section_match.h"

namespace {

// Packages and symbols alternate, so this lists 10,000 packages.
constexpr int kFilterSections = 20'000;
constexpr int kFilterLinesPerSection = 8;
constexpr int kSearchFiles = 100;
constexpr std::size_t kSearchFileBytes = 1u << 20;
constexpr int kSearchLinesPerSection = 100;
// Packages and symbols alternate: 110,000 packages in about 200 MB.
constexpr int kHugeSections = 220'000;
constexpr int kHugeLinesPerSection = 16;

// A scratch folder with generated scripts, made on first use.
class ScratchLibrary {
 public:
  QString Path() const { return folder_.path(); }
  bool Ok() const { return ok_; }
  qint64 Bytes() const {
    qint64 total = 0;
    for (const QFileInfo& file : QDir(Path()).entryInfoList({"*.scr"}, QDir::Files)) {
      total += file.size();
    }
    return total;
  }

 protected:
  QTemporaryDir folder_;
  bool ok_ = false;
};

class FilterLibrary : public ScratchLibrary {
 public:
  static const FilterLibrary& Get() {
    static const FilterLibrary kLibrary;
    return kLibrary;
  }

 private:
  FilterLibrary() {
    ok_ = folder_.isValid() &&
          tarvik::testing::WriteLibraryFile(folder_.filePath("filter.scr").toStdString(),
                                            kFilterSections, kFilterLinesPerSection);
  }
};

class HugeFilterLibrary : public ScratchLibrary {
 public:
  static const HugeFilterLibrary& Get() {
    static const HugeFilterLibrary kLibrary;
    return kLibrary;
  }

 private:
  HugeFilterLibrary() {
    ok_ = folder_.isValid() &&
          tarvik::testing::WriteLibraryFile(folder_.filePath("huge.scr").toStdString(),
                                            kHugeSections, kHugeLinesPerSection);
  }
};

// The same script of 1 MiB a hundred times.
class SearchLibrary : public ScratchLibrary {
 public:
  static const SearchLibrary& Get() {
    static const SearchLibrary kLibrary;
    return kLibrary;
  }

 private:
  SearchLibrary() {
    if (!folder_.isValid()) return;
    std::string text = "Grid mm;\n";
    for (int section = 0; text.size() < kSearchFileBytes; ++section) {
      tarvik::testing::AppendLibrarySection(text, section, kSearchLinesPerSection);
    }
    text.resize(kSearchFileBytes);
    ok_ = true;
    for (int i = 0; i < kSearchFiles && ok_; ++i) {
      const QString name = folder_.filePath(QStringLiteral("lib%1.scr").arg(i, 3, 10, QChar('0')));
      ok_ = tarvik::testing::WriteTextFile(name.toStdString(), text);
    }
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

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// A window showing the packages of the generated library, the filter field focused.
template <typename Library>
std::unique_ptr<Window> FilterWindow(benchmark::State& state, int sections) {
  const Library& library = Library::Get();
  if (!library.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return nullptr;
  }
  auto window = std::make_unique<Window>(library.Path());
  tarvik::TForm1& form = *window->Form;
  form.FileLst->setCurrentRow(0);
  QApplication::processEvents();
  if (form.LST->Count() != sections / 2) {
    state.SkipWithError("wrong section count");
    return nullptr;
  }
  form.FilterEdt->setFocus();
  return window;
}

// Types a word into the filter one key per iteration, then Escape, and again: every key narrows
// or widens the list of 10,000 packages and shows its first match.
void FilterKeystroke(benchmark::State& state, int sections) {
  const std::unique_ptr<Window> window = sections == kFilterSections
                                             ? FilterWindow<FilterLibrary>(state, sections)
                                             : FilterWindow<HugeFilterLibrary>(state, sections);
  if (!window) return;
  tarvik::TForm1& form = *window->Form;
  // Every package's description holds "package"; "package 1" then narrows step by step.
  const QString word = QStringLiteral("package 1234");
  int typed = 0;
  int largest = 0;
  for (auto _ : state) {
    if (typed == word.size()) {
      QTest::keyClick(form.FilterEdt, Qt::Key_Escape);
      typed = 0;
    } else {
      QTest::keyClick(form.FilterEdt, word[typed].toLatin1());
      ++typed;
    }
    QApplication::processEvents();
    largest = std::max(largest, form.LST->Count());
  }
  state.counters["largest_list"] = largest;
}
void BM_FilterKeystroke(benchmark::State& state) {
  FilterKeystroke(state, kFilterSections);
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The worst keystrokes: "p" and Backspace in turn, each refilling the list with all 10,000
// packages ("p" stands in every description) and drawing the first.
void FilterKeystrokeWholeList(benchmark::State& state, int sections) {
  const std::unique_ptr<Window> window = sections == kFilterSections
                                             ? FilterWindow<FilterLibrary>(state, sections)
                                             : FilterWindow<HugeFilterLibrary>(state, sections);
  if (!window) return;
  tarvik::TForm1& form = *window->Form;
  bool typed = false;
  for (auto _ : state) {
    QTest::keyClick(form.FilterEdt, typed ? Qt::Key_Backspace : Qt::Key_P);
    typed = !typed;
    QApplication::processEvents();
    if (form.LST->Count() != sections / 2) {
      state.SkipWithError("the list was narrowed");
      break;
    }
  }
}
void BM_FilterKeystrokeWholeList(benchmark::State& state) {
  FilterKeystrokeWholeList(state, kFilterSections);
}
BENCHMARK(BM_FilterKeystrokeWholeList)->Unit(benchmark::kMillisecond);

// The same two on the 110,000 packages of the 200 MB script.
void BM_FilterKeystrokeHuge(benchmark::State& state) {
  FilterKeystroke(state, kHugeSections);
}
BENCHMARK(BM_FilterKeystrokeHuge)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_FilterKeystrokeWholeListHuge(benchmark::State& state) {
  FilterKeystrokeWholeList(state, kHugeSections);
}
BENCHMARK(BM_FilterKeystrokeWholeListHuge)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first key after the 110,000 packages were listed (the kinds switched there and back, the
// filter empty): "q", in no name nor description, so that every description is looked through,
// and "p", in every name, so that every package is listed again. The references: the filter's
// matcher over every record listed, alone, and a paint of the list.
void BM_FilterFirstKeyHuge(benchmark::State& state, Qt::Key key) {
  const std::unique_ptr<Window> window = FilterWindow<HugeFilterLibrary>(state, kHugeSections);
  if (!window) return;
  tarvik::TForm1& form = *window->Form;
  for (auto _ : state) {
    state.PauseTiming();
    QTest::keyClick(form.FilterEdt, Qt::Key_Escape);
    form.TypeObjet_Symbols->click();
    form.TypeObjet_Packages->click();
    form.FilterEdt->setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(form.FilterEdt, key);
    QApplication::processEvents();
  }
  state.counters["listed"] = form.LST->Count();

  // Matching alone, on records already made ready by the key just typed.
  const tarvik::SectionMatcher matcher = tarvik::MatcherFor(form.FilterEdt->text());
  const tarvik::RecordList& records = form.State().PacRecords.Listed();
  QElapsedTimer scan;
  constexpr int kScans = 20;
  std::size_t matched = 0;
  scan.start();
  for (int i = 0; i < kScans; ++i) {
    matched = 0;
    for (const tarvik::RPacInfo& record : records) matched += matcher.Matches(record) ? 1 : 0;
    benchmark::DoNotOptimize(matched);
  }
  state.counters["scan_ms"] = static_cast<double>(scan.nsecsElapsed()) / 1e6 / kScans;

  QElapsedTimer paint;
  constexpr int kPaints = 20;
  paint.start();
  for (int i = 0; i < kPaints; ++i) form.LST->viewport()->repaint();
  state.counters["list_paint_ms"] = static_cast<double>(paint.nsecsElapsed()) / 1e6 / kPaints;
}
BENCHMARK_CAPTURE(BM_FilterFirstKeyHuge, none_match, Qt::Key_Q)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FilterFirstKeyHuge, all_match, Qt::Key_P)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Enter in "Find in folder" until its hits are listed, for a pattern found once per file and for
// one found in every section.
void BM_FindInFolder(benchmark::State& state, const QString& pattern) {
  const SearchLibrary& library = SearchLibrary::Get();
  if (!library.Ok()) {
    state.SkipWithError("cannot write the generated scripts");
    return;
  }
  Window window(library.Path());
  tarvik::FindInFolderDialog& dialog = *window.Form->FindDlg;
  dialog.Open(pattern);
  QApplication::processEvents();
  for (auto _ : state) {
    QTest::keyClick(dialog.PatternEdt, Qt::Key_Return);
    QApplication::processEvents();
  }
  if (window.Form->FileLst->count() != kSearchFiles) state.SkipWithError("wrong file count");
  state.counters["MB"] = static_cast<double>(library.Bytes()) / 1e6;
  state.counters["hits"] = dialog.HitLst->count();
}
BENCHMARK_CAPTURE(BM_FindInFolder, once_per_file, QStringLiteral("PAC000010.pac"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FindInFolder, every_section, QStringLiteral("synthetic"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
