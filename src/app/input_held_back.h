// While the window waits for work of its own, the user's clicks and keys must not start more: they
// are dropped, all but those meant for a dialog that opened meanwhile (a question the wait asks).
// A request to close a window still gets through, so that a wait that never ends can be left.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace tarvik {

class InputHeldBack : public QObject {
 public:
  // Holds input back from now on, until it goes.
  InputHeldBack();
  ~InputHeldBack() override;
  InputHeldBack(const InputHeldBack&) = delete;
  InputHeldBack& operator=(const InputHeldBack&) = delete;

  // Whether the event is one of the user's, which a wait drops.
  static bool IsUserInput(const QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The dialog up when the wait began, whose input is held back too.
  QPointer<QWidget> modalBefore_;
};

}  // namespace tarvik
