// Moving the picture by hand: dragged with the middle button anywhere over the pane, or with the
// left button; a left press that does not move is a click on the picture. Shift with the left
// button is left to the measure tool.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <optional>

class QMouseEvent;
class QScrollArea;
class QWidget;

namespace tarvik {

class PicturePan : public QObject {
  Q_OBJECT

 public:
  // picture lies in pane's widget; presses on either, or on the pane's bare viewport, count.
  PicturePan(QScrollArea* pane, QWidget* picture, QObject* parent);

  bool Panning() const { return panning_; }

 signals:
  // The left button went down and up on the picture without moving: at is in its coordinates.
  void Clicked(QPointF at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Press {
    Qt::MouseButton Button = Qt::NoButton;
    QPointF Global;
    QPoint Scroll;
  };

  bool Pressed(const QMouseEvent& event);
  bool Moved(const QMouseEvent& event);
  bool Released(const QMouseEvent& event);

  QScrollArea* pane_;
  QWidget* picture_;
  std::optional<Press> press_;
  bool panning_ = false;
};

}  // namespace tarvik
