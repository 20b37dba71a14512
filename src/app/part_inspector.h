// What the user reads off the part shown: pad names on the pads and pin numbers and names on a
// symbol's pins (the View menu's "Pad and pin numbers"), the object under the pointer in the
// status line (a click on it selects its line in the script), the part's extent, and a measure
// tool: Shift with the left button dragged, or the left button alone while View > Measure is on,
// snapping to pad centres and line ends. Both drawings read the part's model for all of it.
#pragma once

#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/ini_document.h"
#include "app/part_objects.h"
#include "core/classic/render_state.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QStatusBar;

namespace tarvik {

class PicturePan;
class PreviewPicture;

class PartInspector : public QObject {
  Q_OBJECT

 public:
  // Pixels of the screen within which the pointer finds an object and a measurement snaps.
  static constexpr double kReach = 6;

  PartInspector(QMenu* viewMenu, QStatusBar* statusBar, PreviewPicture* picture, PicturePan* pan,
                QPlainTextEdit* memo, QObject* parent);

  // A part was drawn from its lines, with the settings in force at its edit line, in view (the
  // picture's pixels); fileLines gives the file line of each of its lines where known. The
  // part's model is read once something asks for it.
  void PartShown(LineList section, const CarriedSettings& start, const RViewParams& view,
                 std::vector<std::int32_t> fileLines);
  void NoPart();

  // The part's objects, read from its model on the first call after PartShown.
  const std::vector<PartObject>& Objects();
  // The point of the part (mils, y up) drawn at a point of the widget, and back.
  QPointF ToMils(QPointF inWidget) const;
  QPointF ToWidget(QPointF mils) const;
  // The object under a point of the widget, or null.
  const PartObject* ObjectUnder(QPointF inWidget);
  // The measurement shown, in mils, from where it started to where it ends.
  const std::optional<QLineF>& Measured() const { return measured_; }

  void Restore(const IniDocument& settings);
  void Store(IniDocument& settings) const;

  QAction* NumbersAct = nullptr;
  QAction* MeasureAct = nullptr;
  QLabel* ObjectLbl = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PointerMoved();
  void Clicked(QPointF at);
  void SelectMemoLine(std::size_t line);
  bool MeasureEvent(QEvent* event);
  QPointF Snapped(QPointF inWidget);
  void ShowMeasurement();
  void Paint(QPainter& painter);
  void PaintLabels(QPainter& painter);
  void PaintMeasurement(QPainter& painter) const;
  QString ExtentText();

  PreviewPicture* picture_;
  QPlainTextEdit* memo_;
  LineList section_;
  CarriedSettings start_;
  RViewParams view_;
  std::vector<std::int32_t> fileLines_;
  std::optional<std::vector<PartObject>> objects_;
  // What the part's objects cover, read apart from them: shown for every part, while the objects
  // are read only once the pointer asks for one.
  std::optional<QRectF> extent_;
  std::optional<QLineF> measured_;
  bool measuring_ = false;
};

}  // namespace tarvik
