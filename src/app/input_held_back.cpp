/*
 * Drops the user's input across the whole application through an event filter on the application
 * object, installed by the constructor and removed by the destructor. Only a modal dialog that
 * became active after construction, and the objects it owns, still get input. The dialog that was
 * active at construction is remembered and held back like everything else.
 */
#include "app/input_held_back.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tarvik {
namespace {

// Whether watched belongs to dialog: one of its widgets, its window, or an object (an action,
// a shortcut) that one of them owns.
bool BelongsTo(const QObject* watched, const QWidget* dialog) {
  // The dialog's QWindow is not among the parents of its widgets, so it is compared on its own.
  if (watched == dialog->windowHandle()) return true;
  for (const QObject* object = watched; object != nullptr; object = object->parent()) {
    if (object == dialog) return true;
  }
  return false;
}

}  // namespace

InputHeldBack::InputHeldBack() : modalBefore_(QApplication::activeModalWidget()) {
  qApp->installEventFilter(this);
}

InputHeldBack::~InputHeldBack() {
  qApp->removeEventFilter(this);
}

bool InputHeldBack::IsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
      return true;
    default:
      return false;
  }
}

bool InputHeldBack::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event)) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  const bool askedMeanwhile = modal != nullptr && modal != modalBefore_.data();
  // Returning true swallows the event. Close requests are not counted as user input, so they
  // always pass.
  return !(askedMeanwhile && BelongsTo(watched, modal));
}

}  // namespace tarvik
