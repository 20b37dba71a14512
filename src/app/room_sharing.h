// The window's width shared with the picture first: as the window narrows, the left column, the
// gallery beside it and the docks on its right (the layer legend, a device's connections) give way,
// each down to a small least width, before the picture gives any; as it widens again they come back
// to the widths they had. A remembered column width from a larger screen thus never leaves the
// picture a sliver.
#pragma once

#include <QObject>
#include <vector>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace tarvik {

class PaneSplitters;

class RoomSharing : public QObject {
  Q_OBJECT

 public:
  // The width the picture claims before the panels beside it get more than their least: what
  // the pane has in the window's first size, which thus keeps its layout.
  static constexpr int kPictureClaim = 433;
  static constexpr int kLegendLeast = 72;

  // gallery is the pane beside the list, of its full width now, galleryLeast the width of one
  // column of thumbnails; legend is the dock of the layer legend.
  RoomSharing(QMainWindow* window, PaneSplitters* splitters, QWidget* gallery, int galleryLeast,
              QDockWidget* legend, QObject* parent);

  // One more dock beside the picture that gives way as the legend does. The docks stand in one
  // column, so that they share one least width and one allowance.
  void AddDock(QDockWidget* dock);

  // Gives each panel its width for the window's width of now.
  void Share();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow* window_;
  PaneSplitters* splitters_;
  QWidget* gallery_;
  int galleryWanted_;
  int galleryLeast_;
  std::vector<QDockWidget*> docks_;
};

}  // namespace tarvik
