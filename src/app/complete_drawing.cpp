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

#include "app/settings_keys.h"
#include "core/complete_part.h"
#include "core/complete_view.h"
#include "core/left_out_lines.h"
#include "core/numeric.h"
#include "core/section_renderer.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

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
    if (!on) LegendDock->hide();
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

std::vector<SectionEntry> CompleteDrawing::ListParts(LineList& lines, int kind,
                                                     PacRecordList& records) {
  listed_ = BuildCompleteList(lines, kind);
  partOfRecord_.clear();
  std::vector<SectionEntry> entries;
  entries.reserve(listed_.size());
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    records.push_back(std::make_unique<RPacInfo>(listed_[i].Record));
    partOfRecord_[records.size() - 1] = i;
    entries.push_back({DisplayText(listed_[i].Record.Name), records.size() - 1});
  }
  return entries;
}

const CompletePart* CompleteDrawing::PartOf(std::size_t record) const {
  const auto found = partOfRecord_.find(record);
  return found == partOfRecord_.end() ? nullptr : &listed_[found->second];
}

std::optional<CompleteDrawing::Painted> CompleteDrawing::Paint(std::size_t record,
                                                               const LineList& section,
                                                               QImage& image, bool shown) {
  const CompletePart* part = PartOf(record);
  if (part == nullptr) return std::nullopt;
  const PartReading reading = ReadCompletePart(section, part->Start);
  CompleteView view;
  RenderDrawing([&](Surface& surface) { view = PaintCompletePart(reading, surface, hidden_); },
                image);
  if (shown) ShowLayers(LayersInUse(reading));
  return Painted{ReadoutView(view), reading.GridUnit};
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

void CompleteDrawing::ScriptLoaded(LineList& lines) {
  classicTally_ = DrawingLinesLeftOut(lines, Drawing::kClassic).Tally;
  loaded_ = true;
  UpdateLeftOut();
}

void CompleteDrawing::ScriptClosed() {
  loaded_ = false;
  UpdateLeftOut();
}

void CompleteDrawing::UpdateLeftOut() {
  if (!loaded_ || On() || classicTally_.LeftOut() == 0) {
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
