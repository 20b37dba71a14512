/*
 * Shows the wait cursor as the application's override cursor from construction until destruction.
 */
#include "app/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tarvik {

BusyCursor::BusyCursor() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  QApplication::restoreOverrideCursor();
}

}  // namespace tarvik
