/*
 * Watches mouse presses, moves and releases on the picture, the pane's widget and its viewport. A
 * middle drag, or an unshifted left drag, becomes scrolling, and a left press and release without
 * movement becomes Clicked. A press stores its button, its global pointer position and the scroll
 * bar values in press_, and every move scrolls relative to those. A press is followed until its
 * own button is released, and no other press is taken while it is.
 */
#include "app/picture_pan.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "core/numeric.h"

namespace tarvik {

PicturePan::PicturePan(QScrollArea* pane, QWidget* picture, QObject* parent)
    : QObject(parent), pane_(pane), picture_(picture) {
  picture_->installEventFilter(this);
  pane_->widget()->installEventFilter(this);
  pane_->viewport()->installEventFilter(this);
}

bool PicturePan::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return Pressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return Moved(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return Released(*static_cast<QMouseEvent*>(event));
    default:
      return QObject::eventFilter(watched, event);
  }
}

bool PicturePan::Pressed(const QMouseEvent& event) {
  const bool middle = event.button() == Qt::MiddleButton;
  const bool left = event.button() == Qt::LeftButton && !(event.modifiers() & Qt::ShiftModifier);
  // Shift with the left button, other buttons, and any press while one is already followed all
  // pass through unhandled.
  if (press_ || (!middle && !left)) return false;
  press_ =
      Press{event.button(), event.globalPosition(),
            QPoint(pane_->horizontalScrollBar()->value(), pane_->verticalScrollBar()->value())};
  // The middle button pans at once; the left one once it has moved as far as a drag starts.
  panning_ = middle;
  if (panning_) pane_->viewport()->setCursor(Qt::ClosedHandCursor);
  return true;
}

bool PicturePan::Moved(const QMouseEvent& event) {
  if (!press_) return false;
  const QPointF moved = event.globalPosition() - press_->Global;
  // Until the pointer has moved the platform's drag distance, measured as Manhattan length, a left
  // press stays a possible click, so small jitters do not scroll.
  if (!panning_ && moved.manhattanLength() >= QApplication::startDragDistance()) {
    panning_ = true;
    pane_->viewport()->setCursor(Qt::ClosedHandCursor);
  }
  if (panning_) {
    // Scrolls against the pointer: moving 30 px right from a press at scroll x 100 sets 70, so the
    // picture moves with the pointer. Scroll bars clamp values out of range.
    pane_->horizontalScrollBar()->setValue(press_->Scroll.x() - RoundToInt(moved.x()));
    pane_->verticalScrollBar()->setValue(press_->Scroll.y() - RoundToInt(moved.y()));
  }
  // The picture still reads the coordinates under the pointer.
  return false;
}

bool PicturePan::Released(const QMouseEvent& event) {
  if (!press_ || event.button() != press_->Button) return false;
  // Only an unmoved left press is a click; a middle press is taken even when it never moved.
  const bool click = !panning_ && press_->Button == Qt::LeftButton;
  press_.reset();
  if (panning_) pane_->viewport()->unsetCursor();
  panning_ = false;
  if (click) {
    // A release outside the picture, such as over the bare viewport, emits no click.
    const QPointF at = picture_->mapFromGlobal(event.globalPosition());
    if (picture_->rect().contains(at.toPoint())) emit Clicked(at);
  }
  return true;
}

}  // namespace tarvik
