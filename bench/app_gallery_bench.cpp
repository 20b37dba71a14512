// The gallery: opening a file of 10,000 packages with the gallery shown, scrolling it a page at a
// time, and drawing one thumbnail.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "../tests/support/generated_library.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/section_gallery.h"
#include "app/thumbnail_gallery.h"
#include "app/thumbnail_source.h"
#include "core/classic/render_state.h"
#include "qt/preview_image.h"

namespace {

// 10,000 packages and as many symbols, 20 lines each.
constexpr int kSections = 20'000;
constexpr int kLinesPerSection = 20;
const QString kFileName = QStringLiteral("gallery_10k.scr");

// The folder holding the library, written on first use; empty when it cannot be written.
const QString& LibraryFolder() {
  static QTemporaryDir scratch;
  static const QString kFolder = [] {
    const bool written =
        scratch.isValid() &&
        tarvik::testing::WriteLibraryFile(QDir(scratch.path()).filePath(kFileName).toStdString(),
                                          kSections, kLinesPerSection);
    return written ? scratch.path() : QString();
  }();
  return kFolder;
}

struct GalleryWindow {
  explicit GalleryWindow(tarvik::GalleryMode mode)
      : Form(std::make_unique<tarvik::TForm1>(Settings.filePath("config.ini"))) {
    Form->show();
    Form->Thumbnails->SetMode(mode);
    QApplication::processEvents();
    Form->DirEdt->Choose(LibraryFolder());
  }

  // Runs the event loop until every thumbnail in view is drawn.
  void Settle() {
    do {
      QApplication::processEvents();
    } while (Form->Thumbnails->View->Drawing());
  }

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// From the click on the file to its packages listed and every thumbnail in view drawn; with the
// gallery off, to the list and the first preview, for comparison.
void BM_OpenFile(benchmark::State& state) {
  if (LibraryFolder().isEmpty()) {
    state.SkipWithError("cannot write the library");
    return;
  }
  const auto mode = static_cast<tarvik::GalleryMode>(state.range(0));
  GalleryWindow window(mode);
  tarvik::TForm1& form = *window.Form;
  const auto found = form.FileLst->findItems(kFileName, Qt::MatchExactly);
  if (found.isEmpty()) {
    state.SkipWithError("file not listed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    form.FileLst->setCurrentRow(-1);
    window.Settle();
    state.ResumeTiming();
    form.FileLst->setCurrentItem(found.first());
    window.Settle();
  }
  state.counters["sections"] = form.LST->Count();
  state.counters["thumbnails"] = form.Thumbnails->View->Thumbnails().Count();
}
BENCHMARK(BM_OpenFile)
    ->ArgName("gallery")
    ->Arg(static_cast<int>(tarvik::GalleryMode::kOff))
    ->Arg(static_cast<int>(tarvik::GalleryMode::kBeside))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// Scrolling down a page of thumbnails not drawn before, until the page is drawn.
void BM_ScrollPage(benchmark::State& state) {
  if (LibraryFolder().isEmpty()) {
    state.SkipWithError("cannot write the library");
    return;
  }
  GalleryWindow window(tarvik::GalleryMode::kBeside);
  tarvik::TForm1& form = *window.Form;
  const auto found = form.FileLst->findItems(kFileName, Qt::MatchExactly);
  if (found.isEmpty()) {
    state.SkipWithError("file not listed");
    return;
  }
  form.FileLst->setCurrentItem(found.first());
  window.Settle();
  QScrollBar* bar = form.Thumbnails->View->verticalScrollBar();
  for (auto _ : state) {
    if (bar->value() >= bar->maximum()) {
      state.PauseTiming();
      bar->setValue(0);
      window.Settle();
      state.ResumeTiming();
    }
    bar->setValue(bar->value() + bar->pageStep());
    window.Settle();
  }
  state.counters["thumbnails"] = form.Thumbnails->View->Thumbnails().Count();
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// One thumbnail of a generated package of 20 lines.
void BM_DrawThumbnail(benchmark::State& state) {
  const std::string text = tarvik::testing::GenerateLibrary(2, kLinesPerSection);
  tarvik::LineList lines;
  std::size_t start = text.find("Edit ");
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text.compare(start, 5, "Edit ") == 0) break;
  }
  tarvik::RendererState fresh;
  fresh.ViewDefaults = tarvik::LoadedViewDefaults(1, 0.5f);
  for (auto _ : state) {
    tarvik::RendererState own = fresh;
    QImage preview = tarvik::NewPreviewImage();
    tarvik::RenderSection(lines, preview, own);
    benchmark::DoNotOptimize(
        tarvik::ThumbnailSource::Shrunk(preview, static_cast<qreal>(state.range(0))));
  }
}
BENCHMARK(BM_DrawThumbnail)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
