#include "app/menu_actions.h"

#include <QAction>
#include <QMenu>

namespace tarvik {

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) action->setShortcuts(keys);
  return action;
}

QAction* AddToggle(QMenu* menu, const QString& text, const char* name,
                   const QList<QKeySequence>& keys) {
  QAction* action = AddAction(menu, text, name, keys);
  action->setCheckable(true);
  return action;
}

}  // namespace tarvik
