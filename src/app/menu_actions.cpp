/*
 * Helpers that add named menu actions, keyed or checkable, and rerun an update function whenever
 * the window title changes or a menu is about to open.
 */
#include "app/menu_actions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvik {

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  // Given no keys, the new action keeps none.
  if (!keys.isEmpty()) action->setShortcuts(keys);
  return action;
}

QAction* AddToggle(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys) {
  QAction* action = AddAction(menu, text, name, keys);
  action->setCheckable(true);
  return action;
}

void FollowWhatIsShown(QWidget* window, QMenu* menu, QObject* context,
                       const std::function<void()>& update) {
  // Run once now, so the actions start out right before either signal first fires.
  update();
  QObject::connect(window, &QWidget::windowTitleChanged, context, update);
  QObject::connect(menu, &QMenu::aboutToShow, context, update);
}

}  // namespace tarvik
