// Finding parts: a keystroke in the section filter over 10,000 sections, from the key to the
// narrowed list with its first match drawn; and "Find in folder" over 100 scripts of 1 MiB,
// from Enter to the hits listed.
//
// The scripts are generated into scratch folders once per run and removed at exit. The folder
// search reads them from the page cache, as it does for a folder browsed a moment before.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "../tests/support/generated_library.h"
#include "app/dir_edit.h"
#include "app/find_in_folder_dialog.h"
#include "app/mainform.h"
#include "core/script/pac_info.h"

namespace {

// Packages and symbols alternate, so this lists 10,000 packages.
constexpr int kFilterSections = 20'000;
constexpr int kFilterLinesPerSection = 8;
constexpr int kSearchFiles = 100;
constexpr std::size_t kSearchFileBytes = 1u << 20;
constexpr int kSearchLinesPerSection = 100;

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

// A window showing the 10,000 packages of the generated library, the filter field focused.
std::unique_ptr<Window> FilterWindow(benchmark::State& state) {
  const FilterLibrary& library = FilterLibrary::Get();
  if (!library.Ok()) {
    state.SkipWithError("cannot write the generated library");
    return nullptr;
  }
  auto window = std::make_unique<Window>(library.Path());
  tarvik::TForm1& form = *window->Form;
  form.FileLst->setCurrentRow(0);
  QApplication::processEvents();
  if (form.LST->count() != kFilterSections / 2) {
    state.SkipWithError("wrong section count");
    return nullptr;
  }
  form.FilterEdt->setFocus();
  return window;
}

// Types a word into the filter one key per iteration, then Escape, and again: every key narrows
// or widens the list of 10,000 packages and shows its first match.
void BM_FilterKeystroke(benchmark::State& state) {
  const std::unique_ptr<Window> window = FilterWindow(state);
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
    largest = std::max(largest, form.LST->count());
  }
  state.counters["largest_list"] = largest;
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The worst keystrokes: "p" and Backspace in turn, each refilling the list with all 10,000
// packages ("p" stands in every description) and drawing the first.
void BM_FilterKeystrokeWholeList(benchmark::State& state) {
  const std::unique_ptr<Window> window = FilterWindow(state);
  if (!window) return;
  tarvik::TForm1& form = *window->Form;
  bool typed = false;
  for (auto _ : state) {
    QTest::keyClick(form.FilterEdt, typed ? Qt::Key_Backspace : Qt::Key_P);
    typed = !typed;
    QApplication::processEvents();
    if (form.LST->count() != kFilterSections / 2) {
      state.SkipWithError("the list was narrowed");
      break;
    }
  }
}
BENCHMARK(BM_FilterKeystrokeWholeList)->Unit(benchmark::kMillisecond);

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
