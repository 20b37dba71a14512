// Zooming the preview: the View menu's Zoom in, Zoom out, Actual size and Fit to window, and
// Ctrl with the wheel about the pointer. At every zoom the picture is drawn afresh at that scale,
// never its pixels enlarged. Fit to window follows the pane's size. The zoom is kept in the
// settings file.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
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
  static constexpr double kMinZoom = 0.25;
  static constexpr double kMaxZoom = 8;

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
  // The whole picture in the pane, as large as it goes, from now on whatever the pane's size.
  void FitToWindow();

  // Scrolls the pane so that this point of the 500 by 500 picture is in the middle of the view,
  // as far as the pane scrolls.
  void CentreOn(QPointF picturePoint);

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
  void Apply(double zoom, std::optional<QPointF> anchor);
  double FittingZoom() const;
  QPointF ViewMiddle() const;
  void ShowZoom();

  QScrollArea* pane_;
  // Compared with, never called: its events still come while the pane is being destroyed.
  QWidget* viewport_;
  PreviewPicture* picture_;
  std::function<void()> redraw_;
  bool fit_ = false;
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
