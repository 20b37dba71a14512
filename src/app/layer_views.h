// Which layers the complete drawing shows, chosen at once in View > Layers: all of them, copper
// (with pads and holes), the top side, the bottom side, or documentation; the layers the part
// shown has hidden, named in the status line; and "Keep hidden layers", without which another
// script starts with every layer shown. The choice and the keeping are kept in the settings file.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "app/ini_document.h"
#include "core/complete/complete_renderer.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;

namespace tarvik {

class CompleteDrawing;

enum class LayerPreset { kAll, kCopper, kTop, kBottom, kDocumentation };

// Whether a preset shows a layer.
bool PresetShows(LayerPreset preset, int layer);
// The layers a preset hides, of every layer number a script can give.
HiddenLayers HiddenBy(LayerPreset preset);

class LayerViews : public QObject {
  Q_OBJECT

 public:
  LayerViews(QMenu* viewMenu, QStatusBar* statusBar, CompleteDrawing* drawing, QObject* parent);

  void Choose(LayerPreset preset);
  // Another script was loaded: unless kept, every layer shows again.
  void ScriptLoaded();
  // The status line names the layers of the part shown that are hidden.
  void ShowHidden();

  void Restore(const IniDocument& settings);
  void Store(IniDocument& settings) const;

  QMenu* LayersMenu = nullptr;
  std::vector<QAction*> PresetActs;  // in the order of LayerPreset
  QAction* KeepAct = nullptr;
  QLabel* HiddenLbl = nullptr;

 private:
  CompleteDrawing* drawing_;
  QActionGroup* presets_;
  LayerPreset chosen_ = LayerPreset::kAll;
};

}  // namespace tarvik
