// The window's choice of drawing: the View menu's switch between the classic drawing and the
// complete one, which makes the drawing the window, the gallery, the exports and Find in folder
// hold, the legend of the layers a part draws on with a box to hide each, and the status line's
// count of the drawing lines the classic drawing leaves out. The switch is kept in the settings
// file.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ini_document.h"
#include "app/section_list_model.h"
#include "app/section_search_text.h"
#include "core/classic/classic_part_drawing.h"
#include "core/complete/complete_part_drawing.h"
#include "core/part_drawing.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/script_index.h"

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMainWindow;
class QMenu;

namespace tarvik {

// A listing, with what the section filter looks through: names, and descriptions made at once.
struct ListedParts {
  PartList Parts;
  SectionSearchText Search;
};

class CompleteDrawing : public QObject {
  Q_OBJECT

 public:
  // Adds the switch and the legend's action to viewMenu, the legend as a dock of window, and
  // the count to the window's status line.
  CompleteDrawing(QMainWindow* window, QMenu* viewMenu);

  bool On() const;
  // Switches as the menu does, telling ModeChanged when it changes.
  void SetOn(bool on);

  // The drawing chosen: the window lists, draws, exports and finds with it.
  PartDrawing& Current();
  const PartDrawing& Current() const;
  // The classic drawing, chosen or not: what the preview carries in it stays while the complete
  // one is shown.
  const ClassicPartDrawing& Classic() const { return classic_; }
  const HiddenLayers& Hidden() const { return hidden_; }
  // Hides these layers and shows every other, as the legend's boxes do.
  void SetHidden(HiddenLayers hidden);

  // Lists the parts of kind in the script loaded as the drawing chosen lists them, cleans their
  // descriptions and makes the filter's search text, all on a thread of its own while the window
  // answers: the first key typed into the filter finds them ready. The drawing finds its parts in
  // this listing from now on. Nothing, and nothing changed, when abandon says so before the
  // listing is done.
  std::optional<ListedParts> ListParts(int kind, const std::function<bool()>& abandon);
  // How many parts of kind the complete drawing lists in script, without keeping its lines.
  static std::size_t CountParts(const ScriptIndex& script, int kind);
  // The status line's note on a listing of kind that gave listed parts.
  QString ListingNote(int kind, std::size_t listed) const;

  // Another script was loaded, or none is: the drawings draw from it, and the count of the one
  // before goes.
  void ScriptLoaded(std::shared_ptr<const ScriptIndex> script);
  void ScriptClosed();
  // The preview showed a section, whose lines are given: the legend lists the layers of what was
  // drawn, and in the classic drawing the status line counts the drawing lines it left out.
  void Shown(const LineList& section);

  void Restore(const IniDocument& settings);
  // The settings gain the switch only once it has been used.
  void Store(IniDocument& settings) const;

  QAction* CompleteAct = nullptr;
  QAction* LegendAct = nullptr;
  QDockWidget* LegendDock = nullptr;
  QListWidget* LegendLst = nullptr;
  QLabel* LeftOutLbl = nullptr;

 signals:
  // The drawing was switched: the list and the pictures are to be made anew.
  void ModeChanged();
  // A layer was hidden or shown again in the legend.
  void HiddenChanged();
  // The legend lists the layers of the part just drawn.
  void LayersListed();

 private:
  void ShowLayers(const std::vector<LayerInUse>& layers);
  void LayerToggled(QListWidgetItem* item);
  void UpdateLeftOut();

  ClassicPartDrawing classic_;
  // Holds the script, and its listing, only while it is chosen.
  CompletePartDrawing complete_;
  std::shared_ptr<const ScriptIndex> script_;
  HiddenLayers hidden_;
  DrawingLineTally classicTally_;
};

}  // namespace tarvik
