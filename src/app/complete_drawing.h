// The window's complete drawing: the View menu's switch between the classic drawing and the
// complete one, the parts the complete drawing lists and how it paints them, the legend of the
// layers a part draws on with a box to hide each, and the status line's count of the drawing
// lines the classic drawing leaves out. The switch is kept in the settings file.
#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ini_document.h"
#include "app/section_filter.h"
#include "app/section_records.h"
#include "core/classic/render_state.h"
#include "core/complete/complete_index.h"
#include "core/complete/complete_renderer.h"
#include "core/drawing_progress.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"

class QAction;
class QDockWidget;
class QImage;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMainWindow;
class QMenu;

namespace tarvik {

class CompleteDrawing : public QObject {
  Q_OBJECT

 public:
  // Adds the switch and the legend's action to viewMenu, the legend as a dock of window, and
  // the count to the window's status line.
  CompleteDrawing(QMainWindow* window, QMenu* viewMenu);

  bool On() const;
  Drawing Chosen() const { return On() ? Drawing::kComplete : Drawing::kClassic; }
  // Switches as the menu does, telling ModeChanged when it changes.
  void SetOn(bool on);

  // Lists the parts of kind in script as the complete drawing lists them, on a thread of its own
  // while the window answers: their records take the place of those in records, and the
  // entries name them by number in list order. Nothing, and nothing changed, when abandon says
  // so before the listing is done. The script is held until another is listed or loaded, or
  // the drawing is switched off.
  std::optional<std::vector<SectionEntry>> ListParts(std::shared_ptr<const ScriptIndex> script,
                                                     int kind, SectionRecords& records,
                                                     const std::function<bool()>& abandon);
  // How many parts of kind the complete drawing lists in script, without keeping its lines.
  static std::size_t CountParts(const ScriptIndex& script, int kind);
  // The parts of the last listing, in list order.
  const CompletePartList& Listed() const { return listed_; }
  // The lines of the part a record number of the last listing stands for; empty for any other.
  LineList PartLines(std::size_t record) const;
  // The part of the last listing that the record at this index stands for, or null.
  const CompletePart* PartOf(std::size_t record) const;

  // What a painting drew, for the coordinates under the pointer: its view, as near as the
  // preview's view can say it, and the part's unit.
  struct Painted {
    RViewParams View;
    std::uint8_t GridUnit = 0;
    bool Whole = true;  // false when the progress stopped the painting
    // Where the layers shown lie in the picture, for the preview alone.
    QRectF Box;
  };
  // Paints the part of the record, whose lines section holds, into image, leaving out the hidden
  // layers; nothing when the record stands for no listed part. shown says the part is the
  // preview's: the legend then lists its layers. A progress, when given, counts the shapes and
  // may stop the painting between two.
  std::optional<Painted> Paint(std::size_t record, const LineList& section, QImage& image,
                               bool shown, DrawingProgress* progress = nullptr);
  const HiddenLayers& Hidden() const { return hidden_; }
  // Hides these layers and shows every other, as the legend's boxes do.
  void SetHidden(HiddenLayers hidden);

  // Another script was loaded, or none is: the lines of the one before go, and the count with
  // them.
  void ScriptLoaded();
  void ScriptClosed();
  // The classic drawing shows a section: the status line counts the drawing lines of it that the
  // classic drawing leaves out.
  void ClassicShown(const LineList& section);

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
  // The legend lists the layers of the part just painted.
  void LayersListed();

 private:
  void ShowLayers(const std::vector<LayerInUse>& layers);
  void LayerToggled(QListWidgetItem* item);
  void UpdateLeftOut();

  // Held while the drawing is on: the script listed, and its parts.
  std::shared_ptr<const ScriptIndex> script_;
  CompletePartList listed_;
  // The record number of listed_[0].
  std::size_t firstRecord_ = 0;
  HiddenLayers hidden_;
  DrawingLineTally classicTally_;
};

}  // namespace tarvik
