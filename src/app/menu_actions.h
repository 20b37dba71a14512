// Menu items as the window's features add them: each named, so that tests and the shortcuts help
// find it, with its keys.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;

namespace tarvik {

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys = {});
// The same, checked or not.
QAction* AddToggle(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys = {});

}  // namespace tarvik
