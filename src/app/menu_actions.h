// Menu items as the window's features add them: each named, so that tests and the shortcuts help
// find it, with its keys.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace tarvik {

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys = {});
// The same, checked or not.
QAction* AddToggle(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys = {});

// Runs update, which enables a feature's actions by what the window shows, now and whenever that
// may have changed: the window's title, which names the file and section shown, is set anew
// whenever either changes, and the menu the actions are in is about to open. It runs in context.
void FollowWhatIsShown(QWidget* window, QMenu* menu, QObject* context,
                       const std::function<void()>& update);

}  // namespace tarvik
