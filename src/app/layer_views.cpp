/*
 * Defines the layer presets as rules over layer numbers and roles, and puts them in a View >
 * Layers menu of mutually exclusive checkable actions. Choosing a preset records it, checks its
 * action and gives the drawing every layer from 0 to 255 that the preset does not show. A status
 * label lists the unchecked legend entries and is refreshed whenever the drawing reports a change
 * to its hidden set, its mode or its legend. The preset and the keep toggle are read from and
 * written to the settings section by word.
 */
#include "app/layer_views.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>

#include "app/complete_drawing.h"
#include "app/menu_actions.h"
#include "app/settings_keys.h"
#include "core/complete/layer_roles.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

// Layer numbers a script can give.
constexpr int kLastLayer = 255;

// Both arrays follow the order of LayerPreset, so an index is also a preset; kPresetWords holds
// the words the settings file stores.
const char* const kPresetWords[] = {"all", "copper", "top", "bottom", "documentation"};
const char* const kPresetTexts[] = {"All layers", "Copper", "Top side", "Bottom side",
                                    "Documentation"};

// The bottom side is the bottom copper layer plus the even numbers from 22 to 52: 22 and 52 count,
// 23 does not. TopSide takes the odd numbers from 21 to 51.
bool BottomSide(int layer) {
  return layer == kBottomCopperLayer || (layer >= 22 && layer <= 52 && layer % 2 == 0);
}

bool TopSide(int layer) {
  return layer == kTopCopperLayer || (layer >= 21 && layer <= 51 && layer % 2 == 1);
}

}  // namespace

bool PresetShows(LayerPreset preset, int layer) {
  const LayerRole role = RoleOfLayer(layer);
  const bool throughAll = role == LayerRole::kPadsAndHoles || role == LayerRole::kBoardOutline;
  switch (preset) {
    case LayerPreset::kAll:
      return true;
    case LayerPreset::kCopper:
      return role == LayerRole::kTopCopper || role == LayerRole::kBottomCopper ||
             role == LayerRole::kInnerCopper || role == LayerRole::kPadsAndHoles;
    case LayerPreset::kTop:
      // Layers from 91 up show on both sides, as do pads, holes and the board outline, which pass
      // through the board.
      return throughAll || TopSide(layer) || layer >= 91;
    case LayerPreset::kBottom:
      return throughAll || BottomSide(layer) || layer >= 91;
    case LayerPreset::kDocumentation:
      return role == LayerRole::kDocumentation || role == LayerRole::kBoardOutline ||
             role == LayerRole::kSymbolOutline || role == LayerRole::kPins ||
             role == LayerRole::kNamesAndValues;
  }
  return true;
}

HiddenLayers HiddenBy(LayerPreset preset) {
  HiddenLayers hidden;
  // Every layer from 0 to 255 is tested, so kAll gives an empty set.
  for (int layer = 0; layer <= kLastLayer; ++layer) {
    if (!PresetShows(preset, layer)) hidden.insert(layer);
  }
  return hidden;
}

LayerViews::LayerViews(QMenu* viewMenu, QStatusBar* statusBar, CompleteDrawing* drawing,
                       QObject* parent)
    : QObject(parent), drawing_(drawing), presets_(new QActionGroup(this)) {
  LayersMenu = viewMenu->addMenu(QStringLiteral("Layers"));
  LayersMenu->setObjectName(QStringLiteral("LayersMenu"));
  for (int i = 0; i < int(std::size(kPresetTexts)); ++i) {
    QAction* act = LayersMenu->addAction(QString::fromLatin1(kPresetTexts[i]));
    act->setCheckable(true);
    presets_->addAction(act);
    PresetActs.push_back(act);
    connect(act, &QAction::triggered, this, [this, i] { Choose(static_cast<LayerPreset>(i)); });
  }
  // "All layers" starts checked, matching the initial chosen_.
  PresetActs.front()->setChecked(true);
  LayersMenu->addSeparator();
  KeepAct = AddToggle(LayersMenu, QStringLiteral("Keep hidden layers for other scripts"),
                      "KeepHiddenAct");

  HiddenLbl = new QLabel(statusBar);
  HiddenLbl->setObjectName(QStringLiteral("HiddenLbl"));
  statusBar->addWidget(HiddenLbl);
  connect(drawing_, &CompleteDrawing::HiddenChanged, this, &LayerViews::ShowHidden);
  connect(drawing_, &CompleteDrawing::ModeChanged, this, &LayerViews::ShowHidden);
  connect(drawing_, &CompleteDrawing::LayersListed, this, &LayerViews::ShowHidden);
}

void LayerViews::Choose(LayerPreset preset) {
  chosen_ = preset;
  PresetActs[static_cast<std::size_t>(preset)]->setChecked(true);
  drawing_->SetHidden(HiddenBy(preset));
}

void LayerViews::ScriptLoaded() {
  // Choose is skipped when the drawing already hides nothing.
  if (!KeepAct->isChecked() && !drawing_->Hidden().empty()) Choose(LayerPreset::kAll);
}

void LayerViews::ShowHidden() {
  QStringList hidden;
  const QListWidget* legend = drawing_->LegendLst;
  // While the drawing is off, no layer is named and the label is cleared.
  for (int row = 0; drawing_->On() && row < legend->count(); ++row) {
    if (legend->item(row)->checkState() != Qt::Checked) hidden << legend->item(row)->text();
  }
  HiddenLbl->setText(
      hidden.isEmpty()
          ? QString()
          : QStringLiteral("Hidden: %1 (View > Layers)").arg(hidden.join(QStringLiteral(", "))));
}

void LayerViews::Restore(const IniDocument& settings) {
  KeepAct->setChecked(settings.Value(kSettingsSection, kKeepHiddenLayersKey, QString()).trimmed() ==
                      QStringLiteral("1"));
  const QString word = settings.Value(kSettingsSection, kLayerPresetKey, QString()).trimmed();
  for (int i = 0; i < int(std::size(kPresetWords)); ++i) {
    // Matching ignores case. Index 0 ("all") is skipped because kAll is already the starting
    // choice, and an unknown word changes nothing.
    if (word.compare(QString::fromLatin1(kPresetWords[i]), Qt::CaseInsensitive) == 0 && i != 0) {
      Choose(static_cast<LayerPreset>(i));
    }
  }
}

void LayerViews::Store(IniDocument& settings) const {
  // Each key is written only when its value differs from the default or the file already has the
  // key, so a file that was never changed gains no such keys.
  if (chosen_ != LayerPreset::kAll || settings.HasValue(kSettingsSection, kLayerPresetKey)) {
    settings.SetValue(kSettingsSection, kLayerPresetKey,
                      QString::fromLatin1(kPresetWords[static_cast<std::size_t>(chosen_)]));
  }
  if (KeepAct->isChecked() || settings.HasValue(kSettingsSection, kKeepHiddenLayersKey)) {
    settings.SetValue(kSettingsSection, kKeepHiddenLayersKey,
                      KeepAct->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

}  // namespace tarvik
