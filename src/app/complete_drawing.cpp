#include "app/complete_drawing.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStatusBar>

#include "app/answering_wait.h"
#include "app/settings_keys.h"
#include "app/shown_box.h"
#include "core/classic/section_renderer.h"
#include "core/complete/complete_part.h"
#include "core/complete/complete_view.h"
#include "core/complete/left_out_lines.h"
#include "core/numeric.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

// Beyond this, a shown part's drawing lines are not counted for the status line.
constexpr std::size_t kMaxCountedLines = 50000;

// The item data role that holds a legend row's layer number.
constexpr int kLayerRole = Qt::UserRole;
constexpr int kSwatchSide = 12;

QIcon Swatch(Colour ink) {
  QPixmap pixmap(kSwatchSide, kSwatchSide);
  pixmap.fill(QColor(RedOf(ink), GreenOf(ink), BlueOf(ink)));
  return QIcon(pixmap);
}

// The preview's kind of view that puts the script's points where view does, to the pixel.
RViewParams ReadoutView(const CompleteView& view) {
  RViewParams readout;
  readout.UnitFactor = static_cast<float>(view.MilsPerUnit);
  readout.Scale = static_cast<float>(view.Scale);
  readout.OffsetX = RoundToInt(view.OffsetX);
  readout.OffsetY = RoundToInt(kPictureSize - view.OffsetY);
  readout.ViewWidth = kPictureSize;
  readout.ViewHeight = kPictureSize;
  return readout;
}

}  // namespace

CompleteDrawing::CompleteDrawing(QMainWindow* window, QMenu* viewMenu) : QObject(window) {
  viewMenu->addSeparator();
  CompleteAct = viewMenu->addAction(QStringLiteral("Complete drawing"));
  CompleteAct->setObjectName(QStringLiteral("CompleteAct"));
  CompleteAct->setCheckable(true);
  CompleteAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  CompleteAct->setToolTip(
      QStringLiteral("Draw every command as library scripts write it today, to scale and "
                     "coloured by layer"));

  LegendDock = new QDockWidget(QStringLiteral("Layers"), window);
  LegendDock->setObjectName(QStringLiteral("LegendDock"));
  LegendLst = new QListWidget(LegendDock);
  LegendLst->setObjectName(QStringLiteral("LegendLst"));
  LegendDock->setWidget(LegendLst);
  window->addDockWidget(Qt::RightDockWidgetArea, LegendDock);
  LegendDock->hide();
  LegendAct = LegendDock->toggleViewAction();
  LegendAct->setText(QStringLiteral("Layer legend"));
  LegendAct->setObjectName(QStringLiteral("LegendAct"));
  LegendAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  LegendAct->setEnabled(false);
  viewMenu->addAction(LegendAct);

  LeftOutLbl = new QLabel(window->statusBar());
  LeftOutLbl->setObjectName(QStringLiteral("LeftOutLbl"));
  window->statusBar()->addWidget(LeftOutLbl, 1);

  connect(CompleteAct, &QAction::toggled, this, [this](bool on) {
    LegendAct->setEnabled(on);
    if (!on) {
      LegendDock->hide();
      script_.reset();
      listed_ = CompletePartList();
    }
    UpdateLeftOut();
    emit ModeChanged();
  });
  connect(LegendLst, &QListWidget::itemChanged, this, &CompleteDrawing::LayerToggled);
}

bool CompleteDrawing::On() const {
  return CompleteAct->isChecked();
}

void CompleteDrawing::SetOn(bool on) {
  CompleteAct->setChecked(on);
}

std::optional<std::vector<SectionEntry>> CompleteDrawing::ListParts(
    std::shared_ptr<const ScriptIndex> script, int kind, SectionRecords& records,
    const std::function<bool()>& abandon) {
  std::optional<CompletePartList> listed = RunAnswering<CompletePartList>(
      [script, kind] { return BuildCompleteList(*script, kind); }, abandon);
  if (!listed) return std::nullopt;
  script_ = std::move(script);
  listed_ = std::move(*listed);
  std::vector<RPacInfo> listedRecords;
  listedRecords.reserve(listed_.size());
  for (const CompletePart& part : listed_) listedRecords.push_back(part.Record);
  const SectionRecords::Numbers numbers = records.Add(std::move(listedRecords));
  firstRecord_ = numbers.First;
  std::vector<SectionEntry> entries;
  entries.reserve(listed_.size());
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    entries.push_back({DisplayText(listed_[i].Record.Name), numbers.First + i});
  }
  return entries;
}

std::size_t CompleteDrawing::CountParts(const ScriptIndex& script, int kind) {
  return BuildCompleteList(script, kind).size();
}

LineList CompleteDrawing::PartLines(std::size_t record) const {
  const CompletePart* part = PartOf(record);
  return part == nullptr || !script_ ? LineList() : CompletePartLines(*script_, *part);
}

const CompletePart* CompleteDrawing::PartOf(std::size_t record) const {
  // The records of a listing are numbered in list order from its first.
  if (record < firstRecord_ || record - firstRecord_ >= listed_.size()) return nullptr;
  return &listed_[record - firstRecord_];
}

std::optional<CompleteDrawing::Painted> CompleteDrawing::Paint(std::size_t record,
                                                               const LineList& section,
                                                               QImage& image, bool shown,
                                                               DrawingProgress* progress) {
  const CompletePart* part = PartOf(record);
  if (part == nullptr) return std::nullopt;
  const PartReading reading = ReadCompletePart(section, part->Start);
  CompleteView view;
  RenderDrawing(
      [&](Surface& surface) { view = PaintCompletePart(reading, surface, hidden_, progress); },
      image);
  Painted painted{ReadoutView(view), reading.GridUnit,
                  progress == nullptr || !progress->Cancelled(), QRectF()};
  if (shown) {
    ShowLayers(LayersInUse(reading));
    painted.Box = CompleteShownBox(reading.Shapes, view, hidden_);
  }
  return painted;
}

void CompleteDrawing::ShowLayers(const std::vector<LayerInUse>& layers) {
  const QSignalBlocker quiet(LegendLst);
  LegendLst->clear();
  for (const LayerInUse& layer : layers) {
    auto* item = new QListWidgetItem(
        Swatch(layer.Ink), QStringLiteral("%1 %2").arg(layer.Number).arg(DisplayText(layer.Name)),
        LegendLst);
    item->setData(kLayerRole, layer.Number);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(hidden_.count(layer.Number) != 0 ? Qt::Unchecked : Qt::Checked);
  }
  emit LayersListed();
}

void CompleteDrawing::SetHidden(HiddenLayers hidden) {
  if (hidden == hidden_) return;
  hidden_ = std::move(hidden);
  {
    const QSignalBlocker quiet(LegendLst);
    for (int row = 0; row < LegendLst->count(); ++row) {
      QListWidgetItem* item = LegendLst->item(row);
      item->setCheckState(hidden_.count(item->data(kLayerRole).toInt()) != 0 ? Qt::Unchecked
                                                                             : Qt::Checked);
    }
  }
  emit HiddenChanged();
}

void CompleteDrawing::LayerToggled(QListWidgetItem* item) {
  const int layer = item->data(kLayerRole).toInt();
  if (item->checkState() == Qt::Checked) {
    hidden_.erase(layer);
  } else {
    hidden_.insert(layer);
  }
  emit HiddenChanged();
}

void CompleteDrawing::ScriptLoaded() {
  ScriptClosed();
}

void CompleteDrawing::ScriptClosed() {
  script_.reset();
  listed_ = CompletePartList();
  classicTally_ = {};
  UpdateLeftOut();
}

void CompleteDrawing::ClassicShown(const LineList& section) {
  classicTally_ = {};
  // Judging every line takes about as long as drawing it again: a huge part goes uncounted.
  if (section.size() <= kMaxCountedLines) {
    LineList lines = section;
    classicTally_ = DrawingLinesLeftOut(lines, Drawing::kClassic).Tally;
  }
  UpdateLeftOut();
}

void CompleteDrawing::UpdateLeftOut() {
  if (On() || classicTally_.LeftOut() == 0) {
    LeftOutLbl->clear();
    return;
  }
  LeftOutLbl->setText(QStringLiteral("Classic drawing leaves out %1 of %2 drawing lines (View > "
                                     "Complete drawing)")
                          .arg(classicTally_.LeftOut())
                          .arg(classicTally_.Total));
}

void CompleteDrawing::Restore(const IniDocument& settings) {
  const QString value = settings.Value(kSettingsSection, kCompleteDrawingKey, QString());
  SetOn(value.trimmed() == QStringLiteral("1"));
}

void CompleteDrawing::Store(IniDocument& settings) const {
  if (!On() && !settings.HasValue(kSettingsSection, kCompleteDrawingKey)) return;
  settings.SetValue(kSettingsSection, kCompleteDrawingKey,
                    On() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace tarvik
