// Helpers for the window tests: files in a scratch folder, and a watcher that answers every
// modal message box the way a user would, remembering what it showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "app/section_list_box.h"

// Readable failure messages; found by argument-dependent lookup, so they live beside QString.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toStdString() << '"';
}

namespace tarvik::testing {

// How long a test waits for something sure to come, such as a reload after a write or a window
// becoming active: only a fault uses it up, never a slow or busy machine.
inline constexpr int kEventWaitMs = 60000;

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the test file %s", qPrintable(path));
  file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline QStringList Items(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

inline int Row(const QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? -1 : list->row(found.first());
}

// Clicks a list row as the user does, scrolling it into view first.
inline void ClickItem(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The same for the section list.
inline QStringList Items(const SectionListBox* list) {
  QStringList texts;
  for (int i = 0; i < list->Count(); ++i) texts << list->ItemText(i);
  return texts;
}

inline int Row(const SectionListBox* list, const QString& text) {
  return list->RowOf(text);
}

inline void ClickItem(SectionListBox* list, int row) {
  list->ScrollToRow(row);
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The pointer's moves over a widget and out of it, handed to the widget as the window system
// hands them on. Moving the real cursor instead depends on where the window manager put the
// window and on how soon the display reports back, which a busy machine makes unreliable.
inline void HoverAt(QWidget* widget, QPointF position) {
  QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

inline void LeaveWidget(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

inline void ClickRadio(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

struct SeenBox {
  QMessageBox::Icon Icon;
  QString Text;
  bool BusyCursor;  // the wait cursor was still up while the box was shown
  Qt::TextFormat Format;
  bool OverItsWindow;  // its parent's window was on the screen, under the box's middle
};

// The box shows over the window it belongs to, that window being on the screen.
inline bool ShownOverItsWindow(const QWidget* box) {
  const QWidget* parent = box->parentWidget();
  if (parent == nullptr || !parent->window()->isVisible()) return false;
  return parent->window()->frameGeometry().contains(box->frameGeometry().center());
}

class ModalWatcher {
 public:
  ModalWatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  // Questions are answered in order; with no answer left, No.
  void AnswerNextQuestion(QMessageBox::StandardButton answer) { answers_.push_back(answer); }
  // Called with the folder chooser when it opens; it must close it.
  void OnFileDialog(std::function<void(QFileDialog*)> handler) { fileDialog_ = std::move(handler); }

  const std::vector<SeenBox>& Seen() const { return seen_; }
  void Forget() { seen_.clear(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (fileDialog_) {
        fileDialog_(dialog);
      } else {
        dialog->reject();
      }
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return;
    seen_.push_back({box->icon(), box->text(), QApplication::overrideCursor() != nullptr,
                     box->textFormat(), ShownOverItsWindow(box)});
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (box->icon() == QMessageBox::Question) {
      answer = QMessageBox::No;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
    }
    if (QAbstractButton* button = box->button(answer)) {
      button->click();
    } else {
      box->reject();
    }
  }

  QTimer timer_;
  std::vector<SeenBox> seen_;
  std::deque<QMessageBox::StandardButton> answers_;
  std::function<void(QFileDialog*)> fileDialog_;
};

// Sets an environment variable for the lifetime of the guard.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

}  // namespace tarvik::testing
