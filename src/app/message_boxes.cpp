#include "app/message_boxes.h"

#include <QMessageBox>

namespace tarvik {
namespace {

const QString kBoxTitle = QStringLiteral("Tarvik");

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kBoxTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

void ShowInfoBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, kBoxTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNoBox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, kBoxTitle, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace tarvik
