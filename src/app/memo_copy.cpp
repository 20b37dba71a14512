/*
 * Filters key presses on the given lists: a copy key, pressed while the memo has a selection,
 * copies that selection and is swallowed; any other event reaches the list.
 */
#include "app/memo_copy.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tarvik {

MemoCopy::MemoCopy(QPlainTextEdit* memo, const QList<QWidget*>& lists, QObject* parent)
    : QObject(parent), memo_(memo) {
  for (QWidget* list : lists) list->installEventFilter(this);
}

bool MemoCopy::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      memo_->textCursor().hasSelection()) {
    memo_->copy();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvik
