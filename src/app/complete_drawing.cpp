/*
 * Owns a classic and a complete drawing and picks one through the View menu's checkable action;
 * Current() hands the chosen one to the callers that list, draw and export. Toggling loads the
 * script into the complete drawing only while it is on, enables the legend action and emits
 * ModeChanged. The legend dock lists the shown part's layers with a box each; unchecking puts a
 * layer number in hidden_, which goes to the complete drawing. The status label shows how many
 * drawing lines the classic drawing left out, counted in Shown and cleared on each load.
 */
#include "app/complete_drawing.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStatusBar>

#include "app/answering_wait.h"
#include "app/menu_actions.h"
#include "app/settings_keys.h"
#include "app/status_notice.h"
#include "core/complete/complete_index.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

// Beyond this, a shown part's drawing lines are not counted for the status line.
constexpr std::size_t kMaxCountedLines = 50000;

// The item data role that holds a legend row's layer number.
constexpr int kLayerRole = Qt::UserRole;
constexpr int kSwatchSide = 12;

// A square of kSwatchSide pixels filled with the layer's ink, for the legend row's icon.
QIcon Swatch(Colour ink) {
  QPixmap pixmap(kSwatchSide, kSwatchSide);
  pixmap.fill(QColor(RedOf(ink), GreenOf(ink), BlueOf(ink)));
  return QIcon(pixmap);
}

}  // namespace

CompleteDrawing::CompleteDrawing(QMainWindow* window, QMenu* viewMenu) : QObject(window) {
  viewMenu->addSeparator();
  CompleteAct = AddToggle(viewMenu, QStringLiteral("Complete drawing"), "CompleteAct",
                          {QKeySequence(QStringLiteral("Ctrl+D"))});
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
  // The dock's own toggle action shows and hides it; it stays disabled until the complete drawing
  // is switched on.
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
    // The script's lines, joined, are held for the complete drawing alone.
    complete_.Load(on ? script_ : nullptr);
    // Switching off hides the legend too, since only the complete drawing fills it.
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

PartDrawing& CompleteDrawing::Current() {
  // The cast gives both branches of the conditional the common base type.
  return On() ? static_cast<PartDrawing&>(complete_) : classic_;
}

const PartDrawing& CompleteDrawing::Current() const {
  return On() ? static_cast<const PartDrawing&>(complete_) : classic_;
}

std::optional<ListedParts> CompleteDrawing::ListParts(int kind,
                                                      const std::function<bool()>& abandon) {
  // The drawing that started the listing takes it, whatever is chosen once it is done.
  PartDrawing& drawing = Current();
  // The lister is taken from the drawing before the thread starts and captured by value, so
  // abandoned work owns what it uses.
  std::optional<ListedParts> listed = RunAnswering<ListedParts>(
      [list = drawing.Lister(kind)] {
        ListedParts listed{list(), {}};
        listed.Search = SectionSearchText(listed.Parts.Records, listed.Parts.Describe);
        return listed;
      },
      abandon);
  // Only a finished listing is adopted; an abandoned one leaves the drawing as it was.
  if (listed) drawing.Adopt(listed->Parts);
  return listed;
}

std::size_t CompleteDrawing::CountParts(const ScriptIndex& script, int kind) {
  return BuildCompleteList(script, kind).size();
}

QString CompleteDrawing::ListingNote(int kind, std::size_t listed) const {
  if (!script_) return {};
  if (!On()) return ClassicListingText(*script_, kind, listed);
  // The classic drawing's note on this file goes with it.
  if (listed != 0) return {};
  // When the complete drawing lists nothing, the note counts the other kind: kSymbols counts
  // packages, any other kind counts symbols.
  return NothingListedText(kind, CountParts(*script_, kind == kSymbols ? kPackages : kSymbols));
}

void CompleteDrawing::ShowLayers(const std::vector<LayerInUse>& layers) {
  // Signals are blocked so setting each item's check state does not reach LayerToggled.
  const QSignalBlocker quiet(LegendLst);
  LegendLst->clear();
  for (const LayerInUse& layer : layers) {
    auto* item = new QListWidgetItem(
        Swatch(layer.Ink), QStringLiteral("%1 %2").arg(layer.Number).arg(DisplayText(layer.Name)),
        LegendLst);
    item->setData(kLayerRole, layer.Number);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // hidden_ outlives the part shown, so a layer hidden earlier comes back unchecked in the next
    // part's legend.
    item->setCheckState(hidden_.count(layer.Number) != 0 ? Qt::Unchecked : Qt::Checked);
  }
  emit LayersListed();
}

void CompleteDrawing::SetHidden(HiddenLayers hidden) {
  // An equal set changes nothing and emits no HiddenChanged.
  if (hidden == hidden_) return;
  hidden_ = std::move(hidden);
  complete_.Hide(hidden_);
  {
    // The boxes follow the new set without firing itemChanged back into LayerToggled.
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
  // The whole set is handed over again after each box changes.
  complete_.Hide(hidden_);
  emit HiddenChanged();
}

void CompleteDrawing::ScriptLoaded(std::shared_ptr<const ScriptIndex> script) {
  script_ = std::move(script);
  classic_.Load(script_);
  // As in the toggle handler, the complete drawing gets the script only while it is chosen.
  complete_.Load(On() ? script_ : nullptr);
  // The old script's count would not fit the new one, so it is dropped until the next Shown.
  classicTally_ = {};
  UpdateLeftOut();
}

void CompleteDrawing::ScriptClosed() {
  ScriptLoaded(nullptr);
}

void CompleteDrawing::Shown(const LineList& section) {
  ShowLayers(Current().Drawn().Layers);
  classicTally_ = {};
  // Judging every line takes about as long as drawing it again: a huge part goes uncounted.
  if (!On() && section.size() <= kMaxCountedLines) {
    LineList lines = section;
    // Counted on a copy of the section's lines.
    classicTally_ = classic_.LinesLeftOut(lines).Tally;
  }
  UpdateLeftOut();
}

void CompleteDrawing::UpdateLeftOut() {
  // The label is empty while the complete drawing is on or when nothing was left out.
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
  // Only "1", spaces trimmed, switches on; a missing or any other value leaves it off.
  SetOn(value.trimmed() == QStringLiteral("1"));
}

void CompleteDrawing::Store(IniDocument& settings) const {
  // While off and never stored, the settings are left without the key; once the key exists it is
  // written as 1 or 0.
  if (!On() && !settings.HasValue(kSettingsSection, kCompleteDrawingKey)) return;
  settings.SetValue(kSettingsSection, kCompleteDrawingKey,
                    On() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace tarvik
