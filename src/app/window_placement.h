// The window's size and place on the screen. The first start makes room for the whole preview at
// its actual size; later starts bring back the size, place and maximised state the window was
// closed with. Either way the window stays within the screen's available area. Kept in the
// settings file once the user changed them.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "app/ini_document.h"

class QMainWindow;
class QScrollArea;

namespace tarvik {

// A rectangle moved, and shrunk where it must be, to lie within area.
QRect KeptWithin(QRect rect, const QRect& area);

// Where a window of this size goes centred over another window, moved as little as it takes to
// lie within screen.
QPoint CentredOver(QSize size, const QRect& window, const QRect& screen);

// The settings' text for a window's rectangle, "X,Y,W,H", and back; nothing for a text that is
// not four numbers with a positive size.
QString GeometrySetting(const QRect& rect);
std::optional<QRect> GeometryFromSetting(const QString& text);

class WindowPlacement : public QObject {
  Q_OBJECT

 public:
  // pane is the preview's scroll area; at the first start its viewport gets room for
  // paneContent, the picture at its actual size as far as it shows.
  WindowPlacement(QMainWindow* window, QScrollArea* pane, QSize paneContent);

  // Before the window is shown.
  void Restore(const IniDocument& settings);
  void Store(IniDocument& settings) const;
  // The available area of the screen the window is on, or will be on once shown.
  QRect ScreenArea() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Once laid out, just before the window first shows: the size that shows the whole picture.
  void MakeRoomForThePicture();
  // Keeps the window, its frame included, on the screen it is on.
  void KeepOnScreen();
  // Maximised or full screen.
  bool Filled() const;
  // The geometry the window has when neither, or had last.
  QRect NormalGeometry() const;

  QMainWindow* window_;
  QScrollArea* pane_;
  QSize paneContent_;
  bool restored_ = false;
  bool shown_ = false;
  bool activated_ = false;
  // Where the window was first shown, as the window manager placed it, and its size then: what
  // a next start would give again without settings.
  std::optional<QRect> placed_;
  // The last valid geometry the window had when neither maximised nor full screen.
  QRect lastNormal_;
};

}  // namespace tarvik
