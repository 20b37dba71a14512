// Zooming the preview: the View menu's Zoom in, Zoom out, Actual size and Fit to window, about the
// middle of the view, and the wheel (with Ctrl or without) about the pointer. At every zoom the
// picture is drawn afresh at that scale, never its pixels enlarged or cut; smaller than the pane,
// it lies in its middle. Fit to window fits the part shown into the whole pane, centred, and
// follows the pane's size and each part shown. The zoom is kept in the settings file.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/ini_document.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;

namespace tarvik {

class PreviewPicture;

class PictureZoom : public QObject {
  Q_OBJECT

 public:
  static constexpr double kMinZoom = 0.05;
  static constexpr double kMaxZoom = 32;
  // Pixels of the pane left free around a fitted part.
  static constexpr int kFitMargin = 12;

  // The picture sits in pane; redraw draws the section shown again at the picture's zoom. The
  // actions go into viewMenu, the zoom shown into statusBar.
  PictureZoom(QMenu* viewMenu, QStatusBar* statusBar, QScrollArea* pane, PreviewPicture* picture,
              std::function<void()> redraw, QObject* parent);

  double Zoom() const;
  bool FitsWindow() const { return fit_; }

  // Each keeps the point of the picture under anchor, in the pane's viewport, where it is; the
  // middle of the viewport without one.
  void ZoomTo(double zoom, std::optional<QPointF> anchor = std::nullopt);
  void ZoomIn(std::optional<QPointF> anchor = std::nullopt);
  void ZoomOut(std::optional<QPointF> anchor = std::nullopt);
  void ActualSize();
  // The part shown in the pane, as large as it goes, from now on whatever the pane's size and
  // the part shown.
  void FitToWindow();

  // Scrolls the pane so that this point of the 500 by 500 picture is in the middle of the view,
  // as far as the pane scrolls.
  void CentreOn(QPointF picturePoint);
  // A part was drawn; box is where what it shows lies in the 500 by 500 picture (empty: all of
  // it). A fitted view fits it; otherwise another part starts in the middle of the view.
  void PartShown(const QRectF& box, bool another);
  const QRectF& ShownBox() const { return box_; }
  // What a fitted view fits: the part's box, or the whole picture.
  QRectF FittedBox() const;

  void Restore(const IniDocument& settings);
  // The settings gain the zoom only once it is other than the actual size.
  void Store(IniDocument& settings) const;

  QAction* ZoomInAct = nullptr;
  QAction* ZoomOutAct = nullptr;
  QAction* ActualSizeAct = nullptr;
  QAction* FitAct = nullptr;
  QLabel* ZoomLbl = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetFit(bool fit);
  // Shows the picture at zoom with its point kept at the viewport's point at.
  void Apply(double zoom, QPointF kept, QPointF at);
  void ApplyFit();
  double FittingZoom() const;
  QPointF ViewMiddle() const;
  // The point of the 500 by 500 picture under a point of the viewport.
  QPointF PictureAt(QPointF inViewport) const;
  void ShowZoom();

  QScrollArea* pane_;
  // Compared with, never called: its events still come while the pane is being destroyed.
  QWidget* viewport_;
  PreviewPicture* picture_;
  std::function<void()> redraw_;
  bool fit_ = false;
  QRectF box_;
  // Wheel turns not yet making a whole step, as a fine wheel or a touchpad sends them.
  int wheelRest_ = 0;
};

// The zoom steps, from the smallest to the largest.
const std::vector<double>& ZoomSteps();
// The settings' text for a zoom: "fit", or the percentage; and back, clamped.
QString ZoomSetting(double zoom, bool fit);
struct ZoomChoice {
  double Zoom = 1;
  bool Fit = false;
};
std::optional<ZoomChoice> ZoomFromSetting(const QString& text);

}  // namespace tarvik
