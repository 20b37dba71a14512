// Ctrl+C copies the script text selected in the memo when there is a selection. The memo never
// takes the keyboard, so without this the list that has it copies its own item's name.
#pragma once

#include <QList>
#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace tarvik {

class MemoCopy : public QObject {
  Q_OBJECT

 public:
  // lists are the widgets that may have the keyboard while the user reads the memo.
  MemoCopy(QPlainTextEdit* memo, const QList<QWidget*>& lists, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* memo_;
};

}  // namespace tarvik
