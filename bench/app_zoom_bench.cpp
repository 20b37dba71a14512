// One step of the wheel over the picture, zooming in and out again about the pointer, against
// drawing the same part again at the same zoom in the same run: the step's cost above the
// drawing it cannot avoid is what the zoom itself adds.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/picture_zoom.h"

namespace {

struct ZoomWindow {
  ZoomWindow() : Form(std::make_unique<tarvik::TForm1>(Settings.filePath("config.ini"))) {
    Form->show();
    Form->resize(800, 700);
    QApplication::processEvents();
    Form->DirEdt->Choose(QStringLiteral(TARVIK_EXAMPLES_DIR));
    const auto found = Form->FileLst->findItems(QStringLiteral("modern_tht.scr"), Qt::MatchExactly);
    if (!found.isEmpty()) Form->FileLst->setCurrentItem(found.first());
    QApplication::processEvents();
  }
  bool Ok() const { return Form->LST->Count() > 0; }

  void Wheel(int turn) {
    QWidget* viewport = Form->SB->viewport();
    const QPointF at(300, 200);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QApplication::processEvents();
  }

  QTemporaryDir Settings;
  std::unique_ptr<tarvik::TForm1> Form;
};

// Two steps a round: 100% to 125% and back.
void BM_WheelZoomStep(benchmark::State& state) {
  ZoomWindow window;
  if (!window.Ok()) {
    state.SkipWithError("no parts listed");
    return;
  }
  for (auto _ : state) {
    window.Wheel(120);
    window.Wheel(-120);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same part drawn again twice at 125%, the larger of the two zooms.
void BM_RedrawAtTheSameZoom(benchmark::State& state) {
  ZoomWindow window;
  if (!window.Ok()) {
    state.SkipWithError("no parts listed");
    return;
  }
  window.Form->Zoom->ZoomTo(1.25);
  for (auto _ : state) {
    window.Form->RedrawPreview();
    window.Form->RedrawPreview();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_RedrawAtTheSameZoom)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
