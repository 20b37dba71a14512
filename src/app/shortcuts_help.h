// Help > Keyboard shortcuts (F1): every key of the window in one list. The menus' keys are read
// from their actions, so the list follows them; the keys of single controls are added.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QDialog;
class QLabel;
class QMainWindow;

namespace tarvik {

class ShortcutsHelp : public QObject {
  Q_OBJECT

 public:
  // Adds a Help menu to the window's menu bar.
  explicit ShortcutsHelp(QMainWindow* window);

  // Shows the list beside the window, where it stays until closed.
  void Show();
  // The list as shown: a table of keys and what they do, in rich text.
  QString Text() const;

  QAction* ShowAct = nullptr;
  QDialog* Dialog = nullptr;

 private:
  QMainWindow* window_;
  QLabel* list_ = nullptr;
};

}  // namespace tarvik
