#include "app/message_boxes.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <utility>
#include <vector>

namespace tarvik {
namespace {

const QString kBoxTitle = QStringLiteral("Tarvik");

// The texts name files and parts, which may look like markup: they are shown as they are.
void MakePlain(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
}

void ShowBox(QMessageBox::Icon icon, QWidget* parent, const QString& text, const QString& details) {
  QMessageBox box(icon, kBoxTitle, text, QMessageBox::Ok, parent);
  MakePlain(box);
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

// Boxes asked for while their window is not shown yet, at start, wait for it: shown at once they
// would stand alone in a corner of the screen, the window not there to tell what they are about.
class BoxesAfterShow : public QObject {
 public:
  explicit BoxesAfterShow(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("BoxesAfterShow"));
    window_->installEventFilter(this);
  }

  void Add(QMessageBox::Icon icon, const QString& text, const QString& details) {
    waiting_.push_back({icon, text, details});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && !waiting_.empty()) {
      // Once the window is on the screen, the box is placed over it.
      QTimer::singleShot(0, this, [this] { ShowWaiting(); });
    }
    return false;
  }

 private:
  struct Waiting {
    QMessageBox::Icon Icon;
    QString Text;
    QString Details;
  };

  void ShowWaiting() {
    std::vector<Waiting> boxes = std::exchange(waiting_, {});
    for (const Waiting& box : boxes) ShowBox(box.Icon, window_, box.Text, box.Details);
  }

  QWidget* window_;
  std::vector<Waiting> waiting_;
};

void ShowOverWindow(QMessageBox::Icon icon, QWidget* parent, const QString& text,
                    const QString& details = {}) {
  QWidget* window = parent != nullptr ? parent->window() : nullptr;
  if (window == nullptr || window->isVisible()) {
    ShowBox(icon, parent, text, details);
    return;
  }
  auto* waiting = window->findChild<BoxesAfterShow*>(QStringLiteral("BoxesAfterShow"),
                                                     Qt::FindDirectChildrenOnly);
  if (waiting == nullptr) waiting = new BoxesAfterShow(window);
  waiting->Add(icon, text, details);
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
  ShowOverWindow(QMessageBox::Critical, parent, text);
}

void ShowInfoBox(QWidget* parent, const QString& text, const QString& details) {
  ShowOverWindow(QMessageBox::Information, parent, text, details);
}

bool AskYesNoBox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, kBoxTitle, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  MakePlain(box);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace tarvik
